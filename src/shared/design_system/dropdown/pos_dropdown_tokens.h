#pragma once

#include "shared/design_system/pos_palette.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// How one option row looks in an interaction state.
struct PosDropdownItemStyle {
    Q_GADGET
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
public:
    QColor foreground;
    QColor background;
    bool operator==(const PosDropdownItemStyle&) const = default;
};

// The option-row measures that every menu of the terminal shares, and where the dropdown's
// menu goes. QML singleton.
class PosDropdownTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int chevronDownIcon READ chevronDownIcon CONSTANT)
    Q_PROPERTY(int checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(int magnifierIcon READ magnifierIcon CONSTANT)
    Q_PROPERTY(qreal indent READ indent CONSTANT)
    Q_PROPERTY(qreal listMaxHeight READ listMaxHeight CONSTANT)
    Q_PROPERTY(qreal searchHeight READ searchHeight CONSTANT)
    Q_PROPERTY(qreal searchPadding READ searchPadding CONSTANT)
    Q_PROPERTY(qreal emptyPadding READ emptyPadding CONSTANT)
    Q_PROPERTY(qreal menuRadius READ menuRadius CONSTANT)
    Q_PROPERTY(qreal screenMargin READ screenMargin CONSTANT)
    Q_PROPERTY(qreal itemFontSize READ itemFontSize CONSTANT)
    Q_PROPERTY(qreal itemPadding READ itemPadding CONSTANT)
    Q_PROPERTY(QString noMatchesText READ noMatchesText CONSTANT)
public:
    static constexpr qreal kTouchItemHeight = 44;
    static constexpr qreal kDesktopItemHeight = 38;
    static constexpr qreal kItemFontSize = 13.5;
    static constexpr qreal kItemPadding = 8;
    static constexpr qreal kIndent = 34;
    static constexpr qreal kFoldBoxWidth = 34;
    static constexpr qreal kSmallIconSize = 16;
    static constexpr qreal kChevronSize = 20;
    static constexpr qreal kListMaxHeight = 320;
    static constexpr qreal kMenuMinWidth = 208;
    static constexpr qreal kMenuRadius = 8;
    static constexpr qreal kScreenMargin = 20;
    static constexpr qreal kSearchPadding = 8;
    static constexpr qreal kSearchHeight = 34;
    static constexpr qreal kEmptyPadding = 10;
    static constexpr qreal kDisabledOpacity = 0.58;
    static constexpr int kChevronDownIcon = 0xF004E;
    static constexpr int kFoldOpenIcon = 0xF003A;
    static constexpr int kFoldClosedIcon = 0xF0020;
    static constexpr int kCheckIcon = 0xF001D;
    static constexpr int kMagnifierIcon = 0xF0084;
    static inline const QString kNoMatches = QStringLiteral("No matches found");

    explicit PosDropdownTokens(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static qreal itemHeight(bool touch, qreal textScale = 1.0);
    Q_INVOKABLE static norvek::ds::PosDropdownItemStyle itemStyle(const norvek::ds::PosPalette& palette, bool enabled,
                                                                  bool highlighted);
    // The menu's width for the width the field's box is given, on a screen `screenWidth` wide.
    Q_INVOKABLE static qreal menuWidth(qreal fieldWidth, qreal screenWidth);
    // The sideways move that keeps a menu starting at `fieldX` 20 from both screen sides.
    Q_INVOKABLE static qreal menuShift(qreal fieldX, qreal menuWidth, qreal screenWidth);
    // The menu's rectangle on the screen: under the field when it fits, else on the side with
    // more room, never nearer than 20 to an edge; `contentHeight` is what it would like.
    Q_INVOKABLE static QRectF menuRect(const QRectF& field, const QSizeF& screen, qreal contentHeight);

    static int chevronDownIcon() { return kChevronDownIcon; }
    static int checkIcon() { return kCheckIcon; }
    static int magnifierIcon() { return kMagnifierIcon; }
    static qreal indent() { return kIndent; }
    static qreal listMaxHeight() { return kListMaxHeight; }
    static qreal searchHeight() { return kSearchHeight; }
    static qreal searchPadding() { return kSearchPadding; }
    static qreal emptyPadding() { return kEmptyPadding; }
    static qreal menuRadius() { return kMenuRadius; }
    static qreal screenMargin() { return kScreenMargin; }
    static qreal itemFontSize() { return kItemFontSize; }
    static qreal itemPadding() { return kItemPadding; }
    static QString noMatchesText() { return kNoMatches; }
};

}  // namespace norvek::ds

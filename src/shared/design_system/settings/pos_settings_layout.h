#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Widths of the two columns of an action row's wide line.
struct PosSettingsActionColumns {
    double title = 0;
    double status = 0;
    bool operator==(const PosSettingsActionColumns&) const = default;
};

// Layout and colour decisions of the settings sections and rows. Colours are palette role
// names; widths are logical pixels of the width the row is actually given.
class PosSettingsLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kHairlineStart = 56;
    static constexpr double kCardPadding = 16;
    static constexpr double kValueRowBreak = 300;
    static constexpr double kActionRowBreak = 240;
    static constexpr double kFieldRowBreak = 720;
    static constexpr double kFieldSlotWidth = 300;
    static constexpr double kGap = 10;
    static constexpr double kIconTile = 30;

    using QObject::QObject;

    // Hairlines always start 56 px from the card's left edge and reach its right edge,
    // whatever the row list's own inset.
    Q_INVOKABLE static double hairlineStart(double inset) { return kHairlineStart - (kCardPadding - inset); }
    Q_INVOKABLE static double hairlineEndExtension(double inset) { return kCardPadding - inset; }
    // True for rows that take no padding from the row list.
    Q_INVOKABLE static bool isBleedRow(const QObject* row);

    Q_INVOKABLE static bool valueRowOneLine(double width) { return width >= kValueRowBreak; }
    // One line: a third for the title, two thirds for the value area, after a 12 px gap.
    Q_INVOKABLE static double valueTitleWidth(double width) { return (width - 12) / 3; }
    Q_INVOKABLE static double valueAreaWidth(double width) { return (width - 12) * 2 / 3; }
    // A caller's value colour also makes the value bold.
    Q_INVOKABLE static int valueWeight(bool hasValueColor) { return hasValueColor ? 600 : 400; }

    Q_INVOKABLE static QString linkTitleRole(bool destructive, bool hasTap);

    Q_INVOKABLE static bool actionRowWide(double width) { return width >= kActionRowBreak; }
    Q_INVOKABLE static bool actionShowsDescription(const QString& description, const QString& status) {
        return !description.isEmpty() && description != status;
    }
    Q_INVOKABLE static QString actionStatusRole(bool error, bool ok);
    Q_INVOKABLE static int actionStatusWeight(bool error, bool ok) { return error || ok ? 600 : 400; }
    // The title block takes exactly two thirds of what the tile, gaps and button leave; the
    // status at most the other third, less when its text is shorter.
    static PosSettingsActionColumns actionColumns(double width, bool hasIcon, bool hasStatus, double statusNatural,
                                                  bool hasCommand, double commandWidth);
    Q_INVOKABLE static double actionTitleWidth(double width, bool hasIcon, bool hasStatus, double statusNatural,
                                               bool hasCommand, double commandWidth) {
        return actionColumns(width, hasIcon, hasStatus, statusNatural, hasCommand, commandWidth).title;
    }
    Q_INVOKABLE static double actionStatusWidth(double width, bool hasIcon, bool hasStatus, double statusNatural,
                                                bool hasCommand, double commandWidth) {
        return actionColumns(width, hasIcon, hasStatus, statusNatural, hasCommand, commandWidth).status;
    }

    Q_INVOKABLE static bool fieldRowWide(double width) { return width >= kFieldRowBreak; }

    Q_INVOKABLE static QString statusTagFillRole(bool attention) {
        return attention ? "warningSurface" : "surfaceMuted";
    }
    Q_INVOKABLE static QString statusTagBorderRole(bool attention) { return attention ? "warningBorder" : "border"; }
    Q_INVOKABLE static QString commandTextRole(bool enabled) { return enabled ? "textStrong" : "textPlaceholder"; }
    Q_INVOKABLE static QString copyTitleRole(bool enabled) { return enabled ? "textStrong" : "textMuted"; }
};

}  // namespace norvek::ds

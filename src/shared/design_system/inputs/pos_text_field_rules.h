#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The decisions of the text field and its shell: label, placeholder, prefix, heights,
// columns, and the money field's filter and amount. QML singleton.
class PosTextFieldRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal groupedFontSize READ groupedFontSize CONSTANT)
public:
    static constexpr qreal kTouchInputHeight = 44;
    static constexpr qreal kDesktopInputHeight = 38;
    static constexpr qreal kGroupedFontSize = 15;

    explicit PosTextFieldRules(QObject* parent = nullptr) : QObject(parent) {}

    // A field in an inset group row writes at this size.
    static qreal groupedFontSize() { return kGroupedFontSize; }

    // A money field shows the code in brackets (the required marker stays last).
    Q_INVOKABLE static QString shownLabel(const QString& label, const QString& currencyCode);
    // The currency symbol for a money field, else the caller's prefix.
    Q_INVOKABLE static QString prefixText(const QString& prefix, const QString& currencyCode);
    // "Not set" for a read-only field, else "Enter " and the label in lower case.
    Q_INVOKABLE static QString placeholder(const QString& hint, const QString& label, bool readOnly);
    // A negative requested height means none.
    Q_INVOKABLE static qreal inputHeight(qreal requested, bool touch, qreal minimumHeight);
    // Space above and below one line of field text at `fontSize` in a box `height` tall, from the
    // shared line-height cache (never below 0). Horizontal padding is 12 on each side.
    Q_INVOKABLE static qreal singleLineVerticalPadding(qreal height, qreal fontSize);
    Q_INVOKABLE static int columnsForWidth(qreal width, qreal gap = 20, int maxColumns = 2, qreal minFieldWidth = 256);
    Q_INVOKABLE static bool isTextArea(int minLines, int maxLines) { return minLines == 5 && maxLines == 10; }

    Q_INVOKABLE static bool acceptsMoneyEdit(const QString& text);
    // The amount in minor units, or an invalid variant when the text is no amount.
    Q_INVOKABLE static QVariant moneyAmountMinor(const QString& text, int storageScale = 2);
};

}  // namespace norvek::ds

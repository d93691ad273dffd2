#include "pos_keypad_caret.h"

#include "core/formatting/price_display.h"

namespace norvek::ds {

PosKeypadCaret::PosKeypadCaret(QObject* parent) : QObject(parent) {
    timer_.setInterval(kBlinkMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        visible_ = !visible_;
        emit caretVisibleChanged();
    });
}

void PosKeypadCaret::setShowCaret(bool show) {
    if (showCaret_ == show) return;
    showCaret_ = show;
    emit changed();
    restart();
}

void PosKeypadCaret::setReducedMotion(bool reduced) {
    if (reducedMotion_ == reduced) return;
    reducedMotion_ = reduced;
    emit changed();
    restart();
}

void PosKeypadCaret::setValue(const QString& value) {
    if (value_ == value) return;
    value_ = value;
    emit changed();
    restart();
}

void PosKeypadCaret::restart() {
    timer_.stop();
    if (!visible_) {
        visible_ = true;
        emit caretVisibleChanged();
    }
    if (showCaret_ && !reducedMotion_) timer_.start();
}

QString PosKeypadEntryRules::currencyPrefix(const QString& currency) {
    return core::formatPosKeypadMoney(QString(), currency);
}

QString PosKeypadEntryRules::localiseDecimal(const QString& text, const QString& currency) {
    if (currency.trimmed().isEmpty()) return text;
    QString out = text;
    return out.replace(QLatin1Char('.'), core::PriceDisplayPreferences::current().priceDecimalSeparator);
}

}  // namespace norvek::ds

#include "shared/design_system/pos_display_preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace norvek::ds {

QString nameOf(PosKeyboardLayout layout) {
    switch (layout) {
    case PosKeyboardLayout::letters: return QStringLiteral("letters");
    case PosKeyboardLayout::symbols: return QStringLiteral("symbols");
    case PosKeyboardLayout::numeric: return QStringLiteral("numeric");
    }
    return {};
}

PosDisplayPreferences::PosDisplayPreferences(QObject* parent)
    : QObject(parent), store_(std::make_shared<PosMemoryPreferenceStore>()) {}

PosDisplayPreferences& PosDisplayPreferences::current() {
    static auto* instance = new PosDisplayPreferences();
    return *instance;
}

PosDisplayPreferences* PosDisplayPreferences::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&current(), QQmlEngine::CppOwnership);
    return &current();
}

void PosDisplayPreferences::setStore(std::shared_ptr<PosPreferenceStore> store) { store_ = std::move(store); }

void PosDisplayPreferences::publishDisplayContrast(double contrast) {
    if (contrast == displayContrast_) return;
    displayContrast_ = contrast;
    emit displayContrastChanged();
}

void PosDisplayPreferences::publishInterfaceSize(PosInterfaceSize size) {
    if (size == interfaceSize_) return;
    interfaceSize_ = size;
    emit interfaceSizeChanged();
}

void PosDisplayPreferences::publishHapticFeedback(bool enabled) {
    if (enabled == hapticFeedback_) return;
    hapticFeedback_ = enabled;
    emit hapticFeedbackChanged();
}

double PosDisplayPreferences::parseDisplayContrast(const std::optional<QString>& text) {
    if (!text) return 0;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    return std::clamp(value, 0.0, 1.0);
}

PosInterfaceSize PosDisplayPreferences::parseInterfaceSize(const std::optional<QString>& text) {
    if (!text) return PosInterfaceSize::compact;
    return interfaceSizeNamed(*text).value_or(PosInterfaceSize::compact);
}

std::optional<QSizeF> PosDisplayPreferences::parseKeyboardSize(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    if (!doc.isArray()) return std::nullopt;
    const QJsonArray values = doc.array();
    if (values.size() != 2 || !values[0].isDouble() || !values[1].isDouble()) return std::nullopt;
    const double width = values[0].toDouble();
    const double height = values[1].toDouble();
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return std::nullopt;
    return QSizeF(width, height);
}

QCoro::Task<std::optional<QString>> PosDisplayPreferences::readOrThrow(QString key) {
    auto store = store_;
    co_return co_await store->read(key);
}

QCoro::Task<void> PosDisplayPreferences::loadStoredPreferences() {
    co_await loadDisplayContrast();
    co_await loadInterfaceSize();
    co_await loadHapticFeedback();
    co_await loadOnScreenKeyboardEnabled();
    co_await loadKeyboardSizes();
}

// A failed read leaves the current value in every loader.
QCoro::Task<void> PosDisplayPreferences::loadDisplayContrast() {
    try {
        const auto text = co_await readOrThrow(QString::fromLatin1(kContrastKey));
        publishDisplayContrast(parseDisplayContrast(text));
    } catch (const std::exception&) {}
}

QCoro::Task<void> PosDisplayPreferences::loadInterfaceSize() {
    try {
        const auto text = co_await readOrThrow(QString::fromLatin1(kInterfaceSizeKey));
        publishInterfaceSize(parseInterfaceSize(text));
    } catch (const std::exception&) {}
}

QCoro::Task<void> PosDisplayPreferences::loadHapticFeedback() {
    try {
        const auto text = co_await readOrThrow(QString::fromLatin1(kHapticKey));
        publishHapticFeedback(text && *text == QLatin1String("true"));
    } catch (const std::exception&) {}
}

QCoro::Task<void> PosDisplayPreferences::loadOnScreenKeyboardEnabled() {
    try {
        const auto text = co_await readOrThrow(QString::fromLatin1(kKeyboardEnabledKey));
        const bool enabled = !(text && *text == QLatin1String("false"));
        if (enabled != onScreenKeyboardEnabled_) {
            onScreenKeyboardEnabled_ = enabled;
            emit onScreenKeyboardEnabledChanged();
        }
    } catch (const std::exception&) {}
}

QCoro::Task<void> PosDisplayPreferences::loadKeyboardSizes() {
    QMap<PosKeyboardLayout, QSizeF> sizes;
    for (auto layout : {PosKeyboardLayout::letters, PosKeyboardLayout::symbols, PosKeyboardLayout::numeric}) {
        try {
            const auto text = co_await readOrThrow(QString::fromLatin1(kKeyboardSizeKeyPrefix) + nameOf(layout));
            if (auto size = parseKeyboardSize(text)) sizes.insert(layout, *size);
        } catch (const std::exception&) {}
    }
    keyboardSizes_ = sizes;
    emit keyboardSizesChanged();
}

QCoro::Task<void> PosDisplayPreferences::save(QString key, QString value) {
    // One save at a time, each waiting for the one before.
    while (saving_) co_await qCoro(this, &PosDisplayPreferences::saveFinished);
    saving_ = true;
    try {
        auto store = store_;
        co_await store->write(key, value);
    } catch (...) {
        saving_ = false;
        emit saveFinished();
        throw;
    }
    saving_ = false;
    emit saveFinished();
}

QCoro::Task<void> PosDisplayPreferences::setDisplayContrast(double contrast) {
    const double value = parseDisplayContrast(QString::number(contrast));
    co_await save(QString::fromLatin1(kContrastKey), QString::number(value));
    publishDisplayContrast(value);
}

QCoro::Task<void> PosDisplayPreferences::setInterfaceSize(PosInterfaceSize size) {
    co_await save(QString::fromLatin1(kInterfaceSizeKey), nameOf(size));
    publishInterfaceSize(size);
}

QCoro::Task<void> PosDisplayPreferences::setHapticFeedback(bool enabled) {
    co_await save(QString::fromLatin1(kHapticKey), enabled ? QStringLiteral("true") : QStringLiteral("false"));
    publishHapticFeedback(enabled);
}

QCoro::Task<void> PosDisplayPreferences::setOnScreenKeyboardEnabled(bool enabled) {
    co_await save(QString::fromLatin1(kKeyboardEnabledKey), enabled ? QStringLiteral("true") : QStringLiteral("false"));
    if (enabled != onScreenKeyboardEnabled_) {
        onScreenKeyboardEnabled_ = enabled;
        emit onScreenKeyboardEnabledChanged();
    }
}

QCoro::Task<void> PosDisplayPreferences::setKeyboardSize(PosKeyboardLayout layout, QSizeF size) {
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.width() <= 0 || size.height() <= 0) {
        throw std::invalid_argument("Keyboard dimensions must be positive and finite.");
    }
    const QJsonArray value{size.width(), size.height()};
    co_await save(QString::fromLatin1(kKeyboardSizeKeyPrefix) + nameOf(layout),
                  QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
    auto sizes = keyboardSizes_;
    sizes.insert(layout, size);
    keyboardSizes_ = sizes;
    emit keyboardSizesChanged();
}

}  // namespace norvek::ds

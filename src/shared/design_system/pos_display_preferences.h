#pragma once

#include "shared/design_system/pos_interface_size.h"
#include "shared/design_system/pos_preference_store.h"

#include <QMap>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace norvek::ds {

enum class PosKeyboardLayout { letters, symbols, numeric };
QString nameOf(PosKeyboardLayout layout);

// The process-wide display preferences of the terminal, loaded from the preference store at
// start-up. QML singleton `PosDisplayPreferences`. Saves run one after another.
class PosDisplayPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double displayContrast READ displayContrast NOTIFY displayContrastChanged)
    Q_PROPERTY(int interfaceSize READ interfaceSizeIndex NOTIFY interfaceSizeChanged)
    Q_PROPERTY(double interfaceScale READ interfaceScale NOTIFY interfaceSizeChanged)
    Q_PROPERTY(bool hapticFeedback READ hapticFeedback WRITE publishHapticFeedback NOTIFY hapticFeedbackChanged)
    Q_PROPERTY(bool onScreenKeyboardEnabled READ onScreenKeyboardEnabled NOTIFY onScreenKeyboardEnabledChanged)
public:
    static constexpr const char* kContrastKey = "norvek_pos_display_contrast";
    static constexpr const char* kInterfaceSizeKey = "norvek_pos_interface_size";
    static constexpr const char* kHapticKey = "norvek_pos_haptic_feedback";
    static constexpr const char* kKeyboardEnabledKey = "norvek_pos_on_screen_keyboard_enabled";
    static constexpr const char* kKeyboardSizeKeyPrefix = "norvek_pos_keyboard_size_";

    explicit PosDisplayPreferences(QObject* parent = nullptr);

    static PosDisplayPreferences& current();
    static PosDisplayPreferences* create(QQmlEngine*, QJSEngine*);

    // The store used by loads and saves; a memory store until one is given.
    void setStore(std::shared_ptr<PosPreferenceStore> store);

    double displayContrast() const { return displayContrast_; }
    PosInterfaceSize interfaceSize() const { return interfaceSize_; }
    int interfaceSizeIndex() const { return int(interfaceSize_); }
    double interfaceScale() const { return scaleFactorOf(interfaceSize_); }
    bool hapticFeedback() const { return hapticFeedback_; }
    bool onScreenKeyboardEnabled() const { return onScreenKeyboardEnabled_; }
    QMap<PosKeyboardLayout, QSizeF> keyboardSizes() const { return keyboardSizes_; }

    // Publish a value without storing it.
    void publishDisplayContrast(double contrast);
    void publishInterfaceSize(PosInterfaceSize size);
    void publishHapticFeedback(bool enabled);

    // Stored text -> value, by the rules of each preference.
    static double parseDisplayContrast(const std::optional<QString>& text);
    static PosInterfaceSize parseInterfaceSize(const std::optional<QString>& text);
    static std::optional<QSizeF> parseKeyboardSize(const std::optional<QString>& text);

    QCoro::Task<void> loadStoredPreferences();
    QCoro::Task<void> loadDisplayContrast();
    QCoro::Task<void> loadInterfaceSize();
    QCoro::Task<void> loadHapticFeedback();
    QCoro::Task<void> loadOnScreenKeyboardEnabled();
    QCoro::Task<void> loadKeyboardSizes();

    QCoro::Task<void> setDisplayContrast(double contrast);
    QCoro::Task<void> setInterfaceSize(PosInterfaceSize size);
    QCoro::Task<void> setHapticFeedback(bool enabled);
    QCoro::Task<void> setOnScreenKeyboardEnabled(bool enabled);
    // Throws std::invalid_argument "Keyboard dimensions must be positive and finite." for a
    // size that is not finite and greater than 0.
    QCoro::Task<void> setKeyboardSize(PosKeyboardLayout layout, QSizeF size);

signals:
    void displayContrastChanged();
    void interfaceSizeChanged();
    void hapticFeedbackChanged();
    void onScreenKeyboardEnabledChanged();
    void keyboardSizesChanged();
    void saveFinished();

private:
    QCoro::Task<void> save(QString key, QString value);
    QCoro::Task<std::optional<QString>> readOrThrow(QString key);

    std::shared_ptr<PosPreferenceStore> store_;
    double displayContrast_ = 0;
    PosInterfaceSize interfaceSize_ = PosInterfaceSize::compact;
    bool hapticFeedback_ = false;
    bool onScreenKeyboardEnabled_ = true;
    QMap<PosKeyboardLayout, QSizeF> keyboardSizes_;
    bool saving_ = false;
};

}  // namespace norvek::ds

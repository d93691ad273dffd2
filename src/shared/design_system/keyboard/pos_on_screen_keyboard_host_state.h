#pragma once

#include "pos_keyboard_type.h"
#include "pos_on_screen_keyboard.h"
#include "pos_keyboard_tap_region.h"
#include "shared/design_system/pos_display_preferences.h"

#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

namespace norvek::ds {

// The rules of the keyboard host: follows the focused text field, decides whether our
// keyboard serves it, types into it, moves between fields, keeps it in view and sizes the
// keyboard per layout. The QML host draws the keyboard from these properties.
class PosOnScreenKeyboardHostState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(norvek::ds::PosOnScreenKeyboard* keyboard READ keyboard CONSTANT)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* activeField READ activeField NOTIFY activeChanged)
    // The tap-region group of the active field; the keyboard joins it.
    Q_PROPERTY(QObject* tapRegionGroup READ tapRegionGroup NOTIFY activeChanged)
    Q_PROPERTY(qreal keyboardWidth READ keyboardWidth NOTIFY sizeChanged)
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY sizeChanged)
    Q_PROPERTY(qreal insetHeight READ insetHeight NOTIFY sizeChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    static constexpr int kMaxFocusSteps = 100;
    static constexpr qreal kBottomGap = 16;
    static constexpr qreal kRevealMargin = 20;
    static inline const QString kSaveFailed =
        QStringLiteral("Could not remember keyboard size. Resize it again to retry.");

    explicit PosOnScreenKeyboardHostState(QObject* parent = nullptr);

    // Preferences other than the process-wide ones (tests).
    void setPreferences(PosDisplayPreferences* preferences);

    QQuickItem* host() const { return host_; }
    void setHost(QQuickItem* host);
    PosOnScreenKeyboard* keyboard() { return &keyboard_; }
    bool active() const { return field_ != nullptr; }
    QQuickItem* activeField() const { return field_; }
    QObject* tapRegionGroup() const { return PosKeyboardTapRegion::groupOf(field_); }
    qreal keyboardWidth() const { return keyboardSize().width(); }
    qreal keyboardHeight() const { return keyboardSize().height(); }
    qreal insetHeight() const { return active() ? kBottomGap + keyboardHeight() : 0; }
    QString saveError() const { return saveError_; }

    QSizeF keyboardSize() const;
    PosKeyboardLayout layout() const;

    // Whether the keyboard may serve this item (a mounted, focused, editable text field that no
    // exclusion marker covers).
    bool isEligible(QQuickItem* item, bool requireFocus = true) const;

    // Places `content` inside `scope` (a new keyboard inset scope when null), both filling the host, and keeps the scope's covered
    // height at the keyboard's inset.
    Q_INVOKABLE void adoptInsetScope(QQuickItem* scope, QQuickItem* content);
    Q_INVOKABLE void syncFocusedField();
    Q_INVOKABLE void insert(const QString& text);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void enter();
    Q_INVOKABLE void moveFocus(bool forward, bool closeWhenUnavailable = false);
    Q_INVOKABLE void close();
    Q_INVOKABLE bool hasOtherEligibleEditable() const;
    // Scrolls the enclosing flickables so the field (grown by 20) lies above the keyboard.
    Q_INVOKABLE void revealActiveField();
    Q_INVOKABLE void resizeBy(qreal dx, qreal dy, int horizontalDirection, bool vertical);
    Q_INVOKABLE void finishResize();
    QCoro::Task<void> saveResizedKeyboard();

signals:
    void hostChanged();
    void activeChanged();
    void sizeChanged();
    void saveErrorChanged();

private:
    void setActiveField(QQuickItem* field);
    void hidePlatformKeyboard();
    void applyEdit(const QString& commit, int replaceFrom, int replaceLength);
    void completeAndClose();
    void watchWindow();
    qreal keyboardTopInScene() const;

    PosOnScreenKeyboard keyboard_;
    QPointer<PosDisplayPreferences> preferences_;
    QPointer<QQuickItem> host_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> field_;
    PosKeyboardType lastType_;
    bool symbols_ = false;
    bool movingFocus_ = false;
    QMap<PosKeyboardLayout, QSizeF> dragged_;
    std::optional<PosKeyboardLayout> pending_;
    QString saveError_;
    QMetaObject::Connection focusConnection_;
    QPointer<QQuickItem> scope_;
    QPointer<QQuickItem> content_;
};

}  // namespace norvek::ds

#pragma once

#include "shared/toolkit/scope.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Placed around a form's scroll view: while the on-screen keyboard covers the bottom of the
// screen, it shortens the view so its visible part ends 12 px above the keyboard's top edge,
// and scrolls the focused field back into that part. Each child item is laid out over the
// whole item less that bottom inset (do not anchor them). Inside dialogs and popups, which
// move above the keyboard themselves, it pads nothing.
class PosKeyboardFormViewport : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool padForKeyboard READ padForKeyboard WRITE setPadForKeyboard NOTIFY padForKeyboardChanged)
    Q_PROPERTY(double bottomInset READ bottomInset NOTIFY bottomInsetChanged)
public:
    static constexpr double kKeyboardGap = 12;

    explicit PosKeyboardFormViewport(QQuickItem* parent = nullptr);

    bool padForKeyboard() const { return pad_; }
    void setPadForKeyboard(bool pad);
    double bottomInset() const { return inset_; }

    // Scrolls the nearest scroll view around the focused field so the field lies in the
    // visible part; nothing when focus is elsewhere.
    Q_INVOKABLE void revealFocusedField();

signals:
    void padForKeyboardChanged();
    void bottomInsetChanged();
    // The visible part changed size; the edited field was revealed again.
    void viewportChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    bool padding() const;
    // The keyboard's top edge in this item's coordinates, when the keyboard shows.
    std::optional<double> keyboardTop() const;
    void layoutChildren();
    void watchWindow();

    bool pad_ = true;
    double inset_ = 0;
    norvek::toolkit::ScopeTracker* keyboard_ = nullptr;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowHeight_;
};

}  // namespace norvek::ds

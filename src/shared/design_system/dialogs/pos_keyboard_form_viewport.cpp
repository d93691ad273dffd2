#include "shared/design_system/dialogs/pos_keyboard_form_viewport.h"

#include "shared/design_system/dialogs/pos_keyboard_inset_scope.h"
#include "shared/design_system/dialogs/pos_keyboard_insets.h"
#include "shared/design_system/markers/pos_modal_scope.h"

#include <QQuickWindow>

#include <algorithm>

namespace norvek::ds {

PosKeyboardFormViewport::PosKeyboardFormViewport(QQuickItem* parent) : QQuickItem(parent) {
    keyboard_ = norvek::toolkit::ScopeTracker::of<PosKeyboardInsetScope>(this, this);
    connect(keyboard_, &norvek::toolkit::ScopeTracker::changed, this, [this] { polish(); });
}

void PosKeyboardFormViewport::setPadForKeyboard(bool pad) {
    if (pad == pad_) return;
    pad_ = pad;
    emit padForKeyboardChanged();
    polish();
}

bool PosKeyboardFormViewport::padding() const {
    // Dialogs and popups keep clear of the keyboard by moving up; their forms stay whole.
    return pad_ && !PosModalScope::isModal(this);
}

std::optional<double> PosKeyboardFormViewport::keyboardTop() const {
    auto* scope = keyboard_->scopeAs<PosKeyboardInsetScope>();
    if (!scope || scope->coveredHeight() <= 0) return std::nullopt;
    // The keyboard host fills the scope and covers its bottom.
    const QPointF bottom = scope->mapToItem(this, QPointF(0, scope->height()));
    return bottom.y() - scope->coveredHeight();
}

void PosKeyboardFormViewport::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        layoutChildren();
        polish();
    } else if (change == ItemSceneChange) {
        watchWindow();
        polish();
    }
}

void PosKeyboardFormViewport::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layoutChildren();
    polish();
}

void PosKeyboardFormViewport::watchWindow() {
    disconnect(windowHeight_);
    window_ = window();
    // The form may move on screen without changing size when the window is resized.
    if (window_) windowHeight_ = connect(window_, &QWindow::heightChanged, this, [this] { polish(); });
}

void PosKeyboardFormViewport::layoutChildren() {
    const double visible = std::max(0.0, height() - inset_);
    for (QQuickItem* child : childItems()) {
        child->setPosition({0, 0});
        child->setSize({width(), visible});
    }
}

void PosKeyboardFormViewport::updatePolish() {
    const bool pad = padding();
    const std::optional<double> top = pad ? keyboardTop() : std::nullopt;
    // Without the keyboard the inset goes at once.
    const double overlap = PosKeyboardInsets::formOverlap(height(), top.value_or(0), top.has_value());
    if (!PosKeyboardInsets::insetMoved(inset_, overlap)) return;
    inset_ = overlap;
    layoutChildren();
    emit bottomInsetChanged();
    revealFocusedField();
    emit viewportChanged();
}

void PosKeyboardFormViewport::revealFocusedField() {
    QQuickWindow* w = window();
    QQuickItem* field = w ? w->activeFocusItem() : nullptr;
    if (!field || !isAncestorOf(field)) return;
    // The decorated field (label, border, support line) when one draws around the input.
    QQuickItem* target = field;
    for (QQuickItem* it = field->parentItem(); it && it != this; it = it->parentItem()) {
        if (it->property("posFieldDecoration").toBool()) {
            target = it;
            break;
        }
        if (it->inherits("QQuickFlickable")) break;
    }
    for (QQuickItem* it = target->parentItem(); it && it != this; it = it->parentItem()) {
        if (!it->inherits("QQuickFlickable")) continue;
        const QRectF wanted = target->mapRectToItem(it, QRectF(0, 0, target->width(), target->height()))
                                  .adjusted(0, -kKeyboardGap, 0, kKeyboardGap);
        qreal shift = 0;
        if (wanted.bottom() > it->height()) shift = wanted.bottom() - it->height();
        if (wanted.top() - shift < 0) shift = wanted.top();
        if (shift == 0) return;
        const qreal contentY = it->property("contentY").toReal();
        const qreal originY = it->property("originY").toReal();
        const qreal maxY = std::max(originY, originY + it->property("contentHeight").toReal() - it->height());
        it->setProperty("contentY", std::clamp(contentY + shift, originY, maxY));
        return;
    }
}

}  // namespace norvek::ds

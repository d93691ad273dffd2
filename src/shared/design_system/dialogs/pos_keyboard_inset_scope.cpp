#include "shared/design_system/dialogs/pos_keyboard_inset_scope.h"

#include "shared/design_system/dialogs/pos_keyboard_insets.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace norvek::ds {

void PosKeyboardInsetScope::setCoveredHeight(double height) {
    if (!PosKeyboardInsets::heightChanged(height_, height)) return;
    height_ = height;
    emit scopeDataChanged();
}

double PosKeyboardInsetScope::heightOf(const QQuickItem* item) {
    const auto* scope = toolkit::nearestScope<PosKeyboardInsetScope>(item);
    return scope ? scope->coveredHeight() : 0;
}

PosKeyboardInsetAttached::PosKeyboardInsetAttached(QObject* attachee)
    : QObject(attachee), item_(toolkit::attacheeItem(attachee)) {
    if (item_) {
        tracker_ = toolkit::ScopeTracker::of<PosKeyboardInsetScope>(item_, this);
        connect(tracker_, &toolkit::ScopeTracker::changed, this, &PosKeyboardInsetAttached::changed);
    }
    if (auto* im = QGuiApplication::inputMethod()) {
        connect(im, &QInputMethod::keyboardRectangleChanged, this, &PosKeyboardInsetAttached::changed);
        connect(im, &QInputMethod::visibleChanged, this, &PosKeyboardInsetAttached::changed);
    }
}

double PosKeyboardInsetAttached::coveredHeight() const {
    const auto* scope = tracker_ ? tracker_->scopeAs<PosKeyboardInsetScope>() : nullptr;
    return scope ? scope->coveredHeight() : 0;
}

double PosKeyboardInsetAttached::dialogBottomInset() const {
    double platform = 0;
    if (auto* im = QGuiApplication::inputMethod(); im && im->isVisible()) platform = im->keyboardRectangle().height();
    return PosKeyboardInsets::dialogBottomInset(platform, coveredHeight());
}

}  // namespace norvek::ds

#include "shared/design_system/dialogs/pos_adaptive_modal_state.h"

#include "shared/design_system/dialogs/pos_dialog_frame.h"

namespace norvek::ds {

bool PosAdaptiveModalState::build(bool open, bool forceModal, double screenWidth) {
    bool next = presentedAsModal_;
    if (!open)
        next = false;
    else if (!wasOpen_ || (forceModal && !presentedAsModal_))
        next = forceModal || posIsNarrowScreen(screenWidth);
    wasOpen_ = open;
    if (next != presentedAsModal_) {
        presentedAsModal_ = next;
        emit changed();
    }
    return presentedAsModal_;
}

PosAdaptiveModalState::Sync PosAdaptiveModalState::syncAction(bool open, bool presentedAsModal, bool hasRoute) {
    if (!open) return hasRoute ? Sync::RemoveRoute : Sync::None;
    if (!presentedAsModal) return Sync::None;
    return hasRoute ? Sync::RefreshRoute : Sync::PushRoute;
}

}  // namespace norvek::ds

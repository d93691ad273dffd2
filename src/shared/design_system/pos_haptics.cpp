#include "shared/design_system/pos_haptics.h"

#include "shared/design_system/pos_display_preferences.h"

namespace norvek::ds {

namespace {
PosHapticPlayer* player = nullptr;

void click() {
    if (PosHaptics::isEnabled() && player) player->selectionClick();
}
}  // namespace

PosHaptics::PosHaptics(QObject* parent) : QObject(parent) {
    connect(&PosDisplayPreferences::current(), &PosDisplayPreferences::hapticFeedbackChanged, this,
            &PosHaptics::enabledChanged);
}

bool PosHaptics::isEnabled() { return PosDisplayPreferences::current().hapticFeedback(); }

void PosHaptics::setPlayer(PosHapticPlayer* p) { player = p; }

std::function<void()> PosHaptics::wrap(std::function<void()> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)] {
        click();
        callback();
    };
}

void PosHaptics::selectionClick() const { click(); }

}  // namespace norvek::ds

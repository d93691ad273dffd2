#pragma once

#include <qcoro/qcorotask.h>

namespace norvek::engine {
class BinaryMessenger;
}

namespace norvek::core {

// The application's side of the host's window channel: asks the host to close the kiosk
// window, which ends the program.
class PosAppWindow {
public:
    // Uses the engine's messenger (hostMessenger()) unless given another.
    explicit PosAppWindow(engine::BinaryMessenger* messenger = nullptr);

    // Completes when the host has accepted the request; the program ends shortly after.
    // Throws PlatformChannelException with the host's code and message when it refuses, or
    // when nothing serves the channel. No time limit of its own.
    QCoro::Task<void> close();

private:
    engine::BinaryMessenger* messenger_;
};

}  // namespace norvek::core

#pragma once

#include "shared/scanning/code_camera.h"
#include "shared/scanning/code_scan_result.h"

#include <QQuickItem>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace norvek::ds {

// Opens the camera code scanner as a dialog above `context` (not dismissed by a tap outside)
// and completes with the accepted code text, or none when the employee closed it or chose to
// enter the code manually. `camera` defaults to the terminal's camera.
//   auto code = co_await showCameraCodeScanner(field, {.subject = "gift card", .minLength = 8,
//                                                      .maxLength = 180});
QCoro::Task<std::optional<QString>> showCameraCodeScanner(QQuickItem* context, scanning::ScanOptions options = {},
                                                          std::shared_ptr<scanning::CodeCamera> camera = nullptr);

}  // namespace norvek::ds

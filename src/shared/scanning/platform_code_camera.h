#pragma once

#include "code_camera.h"

#include <memory>

namespace norvek::scanning {

// The terminal's camera for code scanning. This build has no camera back end of its own, so
// until one is installed it is a camera with no devices: the scanner then offers manual entry.
std::shared_ptr<CodeCamera> platformCodeCamera();
// Installs the camera that scanners opened from now on use; null restores the default.
void setPlatformCodeCamera(std::shared_ptr<CodeCamera> camera);

}  // namespace norvek::scanning

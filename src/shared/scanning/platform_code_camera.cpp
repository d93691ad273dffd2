#include "platform_code_camera.h"

#include "still_image_camera.h"

namespace norvek::scanning {

namespace {

std::shared_ptr<CodeCamera>& installed() {
    static std::shared_ptr<CodeCamera> camera;
    return camera;
}

}  // namespace

std::shared_ptr<CodeCamera> platformCodeCamera() {
    auto& camera = installed();
    if (!camera) camera = std::make_shared<StillImageCamera>(QString());
    return camera;
}

void setPlatformCodeCamera(std::shared_ptr<CodeCamera> camera) { installed() = std::move(camera); }

}  // namespace norvek::scanning

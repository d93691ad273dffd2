#pragma once

#include "code_camera.h"

#include <QString>

namespace norvek::scanning {

// A camera whose every still picture is a copy of one image file, written as a fresh
// temporary file. Stands in for the platform camera on terminals and in tests; with an empty
// source it reports that there is no camera.
class StillImageCamera : public CodeCamera {
public:
    explicit StillImageCamera(QString sourceImage, QString pictureFolder = {});

    QCoro::Task<QStringList> availableCameras() override;
    std::shared_ptr<CodeCameraController> open(const QString& description) override;

    // Controllers opened and not yet released.
    int openControllers() const { return *open_; }

private:
    QString source_;
    QString folder_;
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
};

}  // namespace norvek::scanning

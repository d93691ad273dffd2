#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>

namespace norvek::scanning {

// One opened camera. Failures are CameraException.
class CodeCameraController {
public:
    virtual ~CodeCameraController() = default;
    virtual QCoro::Task<void> initialize() = 0;
    // What the live preview shows once initialised: an image or stream URL, or empty when
    // this camera has no preview.
    virtual QUrl previewSource() const { return {}; }
    // Takes one still picture and gives the path of the file it was written to; the caller
    // owns (and deletes) the file.
    virtual QCoro::Task<QString> takePicture() = 0;
    virtual void release() = 0;
};

// The camera platform as the scanner needs it: list cameras, open one at a high resolution
// without audio.
class CodeCamera {
public:
    virtual ~CodeCamera() = default;
    virtual QCoro::Task<QStringList> availableCameras() = 0;
    virtual std::shared_ptr<CodeCameraController> open(const QString& description) = 0;
};

}  // namespace norvek::scanning

#include "still_image_camera.h"

#include "camera_exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace norvek::scanning {

namespace {

class StillImageController : public CodeCameraController {
public:
    StillImageController(QString source, QString folder, std::shared_ptr<int> open)
        : source_(std::move(source)), folder_(std::move(folder)), open_(std::move(open)) {
        ++*open_;
    }
    ~StillImageController() override { release(); }

    QCoro::Task<void> initialize() override {
        if (!QFile::exists(source_)) throw CameraException(QString(), QStringLiteral("CAMERA_ERROR"));
        co_return;
    }

    QUrl previewSource() const override {
        if (released_) return {};
        if (source_.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + source_);
        return QUrl::fromLocalFile(source_);
    }

    QCoro::Task<QString> takePicture() override {
        if (released_)
            throw CameraException(QStringLiteral("The camera could not be opened."), QStringLiteral("CAMERA_RELEASED"));
        QTemporaryFile picture(QDir(folder_).filePath(QStringLiteral("scan-XXXXXX.img")));
        picture.setAutoRemove(false);
        QFile source(source_);
        if (!picture.open() || !source.open(QIODevice::ReadOnly) || picture.write(source.readAll()) < 0) {
            picture.remove();
            throw CameraException(QStringLiteral("The picture could not be taken."), QStringLiteral("CAPTURE_FAILED"));
        }
        co_return picture.fileName();
    }

    void release() override {
        if (released_) return;
        released_ = true;
        --*open_;
    }

private:
    QString source_;
    QString folder_;
    std::shared_ptr<int> open_;
    bool released_ = false;
};

}  // namespace

StillImageCamera::StillImageCamera(QString sourceImage, QString pictureFolder)
    : source_(std::move(sourceImage)), folder_(pictureFolder.isEmpty() ? QDir::tempPath() : std::move(pictureFolder)) {}

QCoro::Task<QStringList> StillImageCamera::availableCameras() {
    if (source_.isEmpty()) co_return QStringList{};
    co_return QStringList{QStringLiteral("still-image")};
}

std::shared_ptr<CodeCameraController> StillImageCamera::open(const QString&) {
    return std::make_shared<StillImageController>(source_, folder_, open_);
}

}  // namespace norvek::scanning

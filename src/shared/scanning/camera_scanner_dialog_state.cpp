#include "camera_scanner_dialog_state.h"

#include "camera_exception.h"
#include "code_image_decoder.h"
#include "platform_code_camera.h"
#include "still_image_camera.h"

#include <QFile>

namespace norvek::scanning {

CameraScannerDialogState::CameraScannerDialogState(std::shared_ptr<CodeCamera> camera, ScanOptions options,
                                                   QObject* parent)
    : QObject(parent), camera_(std::move(camera)), options_(std::move(options)) {}

CameraScannerDialogState::CameraScannerDialogState(QObject* parent) : QObject(parent) {}

CameraScannerDialogState::~CameraScannerDialogState() {
    *alive_ = false;
    if (controller_) controller_->release();
}

QString CameraScannerDialogState::unavailableText() const {
    return QStringLiteral("Camera unavailable. Enter the %1 manually.").arg(options_.subject);
}

QString CameraScannerDialogState::captureLabel() const {
    return capturing_ ? QStringLiteral("Reading code\u2026") : QStringLiteral("Scan code");
}

void CameraScannerDialogState::setSubject(const QString& subject) {
    if (options_.subject == subject) return;
    options_.subject = subject;
    emit changed();
}

void CameraScannerDialogState::setMinLength(int length) {
    if (options_.minLength == length) return;
    options_.minLength = length;
    emit changed();
}

void CameraScannerDialogState::setMaxLength(int length) {
    if (options_.maxLength == length) return;
    options_.maxLength = length;
    emit changed();
}

void CameraScannerDialogState::setStillImage(const QString& path) {
    if (started_ || stillImage_ == path) return;
    stillImage_ = path;
    camera_ = std::make_shared<StillImageCamera>(path);
    emit changed();
}

void CameraScannerDialogState::start() {
    if (started_) return;
    open();
}

QCoro::Task<void> CameraScannerDialogState::open() {
    started_ = true;
    const auto alive = alive_;
    if (!camera_) camera_ = platformCodeCamera();
    // Held here too: the state may go away while the camera is opening.
    const std::shared_ptr<CodeCamera> camera = camera_;
    std::shared_ptr<CodeCameraController> controller;
    try {
        auto listing = camera->availableCameras();
        const QStringList cameras = co_await listing;
        if (!*alive) co_return;
        if (cameras.isEmpty()) throw CameraException(kNoCamera, QStringLiteral("NO_CAMERA"));
        if (closed_) co_return;
        controller = camera->open(cameras.first());
        auto initialising = controller->initialize();
        co_await initialising;
    } catch (const CameraException& e) {
        if (controller) controller->release();
        if (!*alive || closed_) co_return;
        initialising_ = false;
        const QString description = QString::fromStdString(e.userMessage());
        error_ = description.isEmpty() ? kCameraFailed : description;
        emit changed();
        co_return;
    } catch (...) {
        if (controller) controller->release();
        if (!*alive || closed_) co_return;
        initialising_ = false;
        error_ = kCameraFailed;
        emit changed();
        co_return;
    }
    if (!*alive || closed_) {
        controller->release();
        co_return;
    }
    controller_ = std::move(controller);
    initialising_ = false;
    emit changed();
}

void CameraScannerDialogState::scanCode() { scan(); }

QCoro::Task<void> CameraScannerDialogState::scan() {
    if (!controller_ || capturing_ || closed_) co_return;
    const auto alive = alive_;
    const ScanOptions options = options_;
    const std::shared_ptr<CodeCameraController> controller = controller_;
    capturing_ = true;
    error_.clear();
    emit changed();
    CodeScanResult result;
    bool failed = false;
    QString picture;
    try {
        auto taking = controller->takePicture();
        picture = co_await taking;
        auto decoding = CodeImageDecoder::decodeCodeFile(picture, options);
        result = co_await decoding;
    } catch (...) {
        failed = true;
    }
    // The decoder deletes the picture; this covers a failure before it ran.
    if (!picture.isEmpty()) QFile::remove(picture);
    if (!*alive || closed_) co_return;
    if (!failed && result.value) {
        finish(*result.value);
        co_return;
    }
    capturing_ = false;
    error_ = failed ? kScanFailed : result.message;
    emit changed();
}

void CameraScannerDialogState::close() { finish(QVariant()); }

void CameraScannerDialogState::finish(const QVariant& value) {
    if (closed_) return;
    closed_ = true;
    if (controller_) {
        controller_->release();
        controller_.reset();
    }
    emit changed();
    emit finished(value);
}

}  // namespace norvek::scanning

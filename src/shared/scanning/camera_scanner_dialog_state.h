#pragma once

#include "code_camera.h"
#include "code_scan_result.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <memory>

namespace norvek::scanning {

// The rules of the camera scanner dialog: opening the camera, one still picture per press,
// and closing with the accepted code or with none.
class CameraScannerDialogState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool initialising READ initialising NOTIFY changed)
    Q_PROPERTY(bool capturing READ capturing NOTIFY changed)
    Q_PROPERTY(bool hasController READ hasController NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY changed)
    Q_PROPERTY(QString captureLabel READ captureLabel NOTIFY changed)
    Q_PROPERTY(bool captureEnabled READ captureEnabled NOTIFY changed)
    Q_PROPERTY(bool manualEnabled READ manualEnabled NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    Q_PROPERTY(QUrl previewSource READ previewSource NOTIFY changed)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString manualLabel READ manualLabel CONSTANT)
    Q_PROPERTY(QString backTooltip READ backTooltip CONSTANT)
    // The options, set before the dialog starts the camera.
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY changed)
    Q_PROPERTY(int minLength READ minLength WRITE setMinLength NOTIFY changed)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY changed)
    // Takes pictures from this image file instead of the terminal's camera (the stand-in
    // camera of the gallery and of terminals without one); set before the camera starts.
    Q_PROPERTY(QString stillImage READ stillImage WRITE setStillImage NOTIFY changed)

public:
    static inline const QString kHint =
        QStringLiteral("Place the full barcode or QR code inside the frame. Codes may contain letters and numbers.");
    static inline const QString kNoCamera = QStringLiteral("No camera was found on this device.");
    static inline const QString kCameraFailed = QStringLiteral("The camera could not be opened.");
    static inline const QString kScanFailed =
        QStringLiteral("The image could not be scanned. Reposition the card and try again.");

    // With the terminal's camera and the default options.
    explicit CameraScannerDialogState(QObject* parent = nullptr);
    CameraScannerDialogState(std::shared_ptr<CodeCamera> camera, ScanOptions options, QObject* parent = nullptr);
    ~CameraScannerDialogState() override;

    bool initialising() const { return initialising_; }
    bool capturing() const { return capturing_; }
    bool hasController() const { return controller_ != nullptr; }
    QString error() const { return error_; }
    QString title() const { return QStringLiteral("Scan ") + options_.subject; }
    QString unavailableText() const;
    QString captureLabel() const;
    bool captureEnabled() const { return hasController() && !capturing_; }
    bool manualEnabled() const { return !capturing_; }
    bool closed() const { return closed_; }
    QUrl previewSource() const { return controller_ ? controller_->previewSource() : QUrl(); }
    QString hint() const { return kHint; }
    QString manualLabel() const { return QStringLiteral("Enter manually"); }
    QString backTooltip() const { return QStringLiteral("Back"); }
    const ScanOptions& options() const { return options_; }
    QString subject() const { return options_.subject; }
    int minLength() const { return options_.minLength; }
    int maxLength() const { return options_.maxLength; }
    QString stillImage() const { return stillImage_; }
    void setSubject(const QString& subject);
    void setMinLength(int length);
    void setMaxLength(int length);
    void setStillImage(const QString& path);

    // Opens the camera; the dialog calls start() when shown, and only the first call counts.
    QCoro::Task<void> open();
    Q_INVOKABLE void start();
    QCoro::Task<void> scan();
    Q_INVOKABLE void scanCode();
    // Close or "Enter manually": finishes with no value and releases the camera.
    Q_INVOKABLE void close();

signals:
    void changed();
    // The scanner closed: the code text, or an invalid variant for none.
    void finished(const QVariant& value);

private:
    void finish(const QVariant& value);

    std::shared_ptr<CodeCamera> camera_;
    ScanOptions options_;
    std::shared_ptr<CodeCameraController> controller_;
    bool initialising_ = true;
    bool capturing_ = false;
    bool closed_ = false;
    bool started_ = false;
    QString stillImage_;
    QString error_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace norvek::scanning

#include "shared/design_system/scanner/camera_code_scanner.h"
#include "shared/scanning/camera_scanner_dialog_state.h"
#include "shared/scanning/still_image_camera.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace norvek;
using norvek::scanning::CameraScannerDialogState;
using norvek::scanning::StillImageCamera;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kStage = R"(
import QtQuick
import Norvek.Toolkit
RouteNavigator {
    objectName: "nav"
    anchors.fill: parent
    initialPage: Component { Rectangle { color: "#F2F2F7" } }
}
)";

QImage qrImage(const std::string& text) {
    const auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(text, 320, 320);
    QImage image(matrix.width(), matrix.height(), QImage::Format_RGB888);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x) image.setPixelColor(x, y, matrix.get(x, y) ? Qt::black : Qt::white);
    return image;
}

QImage blankImage() {
    QImage image(320, 240, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

QQuickItem* findItem(QQuickItem* from, const QString& name) { return QmlHarness::findVisible(from, name); }

// A navigator on screen, a still-image camera whose picture the test replaces at will, and a
// folder that must hold no picture once a scan is over.
struct ScannerStage {
    QmlHarness harness;
    toolkit::RouteNavigator* nav = nullptr;
    QTemporaryDir dir;
    QString source = dir.filePath("camera.png");
    QString pictures = dir.filePath("pictures");
    std::shared_ptr<StillImageCamera> camera;
    bool done = false;
    std::optional<QString> outcome;

    explicit ScannerStage(const QImage& picture, bool withCamera = true) {
        EXPECT_TRUE(harness.load(kStage, {1280, 720})) << harness.errors().toStdString();
        nav = harness.find<toolkit::RouteNavigator>("nav");
        QDir().mkpath(pictures);
        show(picture);
        camera = std::make_shared<StillImageCamera>(withCamera ? source : QString(), pictures);
    }
    void show(const QImage& picture) {
        QFile::remove(source);
        EXPECT_TRUE(picture.save(source, "PNG"));
    }
    void open(scanning::ScanOptions options = {}) {
        run(ds::showCameraCodeScanner(nav, std::move(options), camera));
        harness.settle();
        QTest::qWait(400);  // the dialog's entrance
    }
    QCoro::Task<void> run(QCoro::Task<std::optional<QString>> task) {
        outcome = co_await std::move(task);
        done = true;
    }
    QQuickItem* item(const QString& name) { return findItem(harness.window()->contentItem(), name); }
    // The words an element shows: a notice's message, a title's title, else its text.
    QString text(const QString& name) {
        QQuickItem* found = item(name);
        if (!found) return QString();
        for (const char* property : {"message", "title", "text"})
            if (found->property(property).isValid()) return found->property(property).toString();
        return QString();
    }
    bool captureEnabled() {
        QQuickItem* button = item("camera-code-capture-button");
        return button && button->isEnabled();
    }
    // Presses "Scan code" and waits until the picture is read.
    void scan() {
        ASSERT_TRUE(captureEnabled());
        harness.tap(item("camera-code-capture-button"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return done || captureEnabled(); }, 5000));
        harness.settle();
    }
    void waitClosed() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return done && nav->depth() == 1; }, 5000))
            << "done " << done << " depth " << nav->depth();
    }
    bool noPictureLeft() const { return QDir(pictures).entryList(QDir::Files).isEmpty(); }
};

}  // namespace

TEST(CameraCodeScanner, ScansAQrCodeAndClosesWithItsText) {
    ScannerStage stage(qrImage("GIFT-4F7Q-99ZX"));
    stage.open();
    EXPECT_EQ(stage.nav->depth(), 2);
    EXPECT_EQ(stage.text("camera-code-title"), "Scan barcode");
    EXPECT_EQ(stage.text("camera-code-hint"),
              "Place the full barcode or QR code inside the frame. Codes may contain letters and numbers.");
    EXPECT_TRUE(stage.item("camera-code-aim"));
    EXPECT_FALSE(stage.item("camera-code-unavailable"));
    EXPECT_EQ(stage.camera->openControllers(), 1);
    stage.scan();
    stage.waitClosed();
    ASSERT_TRUE(stage.outcome);
    EXPECT_EQ(*stage.outcome, "GIFT-4F7Q-99ZX");
    EXPECT_EQ(stage.camera->openControllers(), 0);
    EXPECT_TRUE(stage.noPictureLeft());
}

TEST(CameraCodeScanner, FailedScansStayOpenWithTheirSentenceAndRetryReadsTheNextPicture) {
    struct Case {
        const char* name;
        QImage picture;  // null: the camera's picture is gone when the shot is taken
        scanning::ScanOptions options;
        QString sentence;
    } cases[] = {
        {"no code", blankImage(), {}, scanning::kNoCodeFound},
        {"too short",
         qrImage("SHORT"),
         {QStringLiteral("gift card"), 8, 180},
         QStringLiteral("The scanned gift card must contain 8\u2013180 characters.")},
        {"capture failed", QImage(), {}, CameraScannerDialogState::kScanFailed},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScannerStage stage(c.picture.isNull() ? blankImage() : c.picture);
        stage.open(c.options);
        if (c.picture.isNull()) QFile::remove(stage.source);
        stage.scan();
        EXPECT_FALSE(stage.done);
        EXPECT_EQ(stage.nav->depth(), 2);
        EXPECT_EQ(stage.text("camera-code-error"), c.sentence);
        EXPECT_TRUE(stage.noPictureLeft());

        stage.show(qrImage("4006381333931"));
        stage.scan();
        stage.waitClosed();
        ASSERT_TRUE(stage.outcome);
        EXPECT_EQ(*stage.outcome, "4006381333931");
        EXPECT_EQ(stage.camera->openControllers(), 0);
        EXPECT_TRUE(stage.noPictureLeft());
    }
}

TEST(CameraCodeScanner, ManualEntryAndCloseGiveNoCode) {
    for (const char* button : {"camera-code-manual-button", "pos-dialog-close"}) {
        SCOPED_TRACE(button);
        ScannerStage stage(qrImage("4006381333931"));
        stage.open({QStringLiteral("gift card"), 8, 180});
        EXPECT_EQ(stage.text("camera-code-title"), "Scan gift card");
        ASSERT_TRUE(stage.item(button));
        stage.harness.tap(stage.item(button));
        stage.waitClosed();
        EXPECT_FALSE(stage.outcome);
        EXPECT_EQ(stage.camera->openControllers(), 0);
        EXPECT_TRUE(stage.noPictureLeft());
    }
}

TEST(CameraCodeScanner, WithoutACameraOffersOnlyManualEntry) {
    ScannerStage stage(blankImage(), false);
    stage.open();
    EXPECT_EQ(stage.text("camera-code-unavailable"), "Camera unavailable. Enter the barcode manually.");
    EXPECT_EQ(stage.text("camera-code-error"), "No camera was found on this device.");
    EXPECT_FALSE(stage.item("camera-code-aim"));
    EXPECT_FALSE(stage.captureEnabled());
    EXPECT_TRUE(stage.item("camera-code-manual-button")->isEnabled());
    stage.harness.tapAt({8, 8});  // a tap outside does not dismiss it
    EXPECT_EQ(stage.nav->depth(), 2);
    EXPECT_FALSE(stage.done);
    stage.harness.tap(stage.item("camera-code-manual-button"));
    stage.waitClosed();
    EXPECT_FALSE(stage.outcome);
}

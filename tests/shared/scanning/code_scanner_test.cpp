#include "shared/scanning/camera_scanner_dialog_state.h"
#include "shared/scanning/code_image_decoder.h"
#include "shared/scanning/still_image_camera.h"
#include "support/wait_for_result.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>
#include <qrencode.h>
#include <qcoro/qcorotimer.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace norvek::scanning;

namespace {

// A black-on-white picture of a QR code with a quiet zone, `scale` pixels per module.
QImage qrImage(const QByteArray& text, int scale = 8) {
    QRcode* code = QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    const int quiet = 4;
    const int side = (code->width + 2 * quiet) * scale;
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1)) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    image.setPixelColor((x + quiet) * scale + dx, (y + quiet) * scale + dy, Qt::black);
        }
    }
    QRcode_free(code);
    return image;
}

QImage ean13Image(const std::wstring& digits) {
    const auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::EAN13).setMargin(20).encode(digits, 400, 160);
    QImage image(matrix.width(), matrix.height(), QImage::Format_RGB888);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x) image.setPixelColor(x, y, matrix.get(x, y) ? Qt::black : Qt::white);
    return image;
}

// Opens the real camera only after a pause, so the scanner can be closed meanwhile.
class SlowCamera : public CodeCamera {
public:
    explicit SlowCamera(std::shared_ptr<StillImageCamera> inner) : inner_(std::move(inner)) {}
    QCoro::Task<QStringList> availableCameras() override {
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        auto listing = inner_->availableCameras();
        co_return co_await listing;
    }
    std::shared_ptr<CodeCameraController> open(const QString& d) override { return inner_->open(d); }

private:
    std::shared_ptr<StillImageCamera> inner_;
};

QString save(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

}  // namespace

TEST(CodeScanResult, AppliesTrimmingAndLengthRules) {
    const ScanOptions gift{QStringLiteral("gift card"), 8, 180};
    const QString giftRange = QStringLiteral("The scanned gift card must contain 8\u2013180 characters.");
    struct Case {
        const char* name;
        std::optional<QString> code;
        bool found;
        ScanOptions options;
        CodeScanResult expected;
    };
    const Case cases[] = {
        {"exactly min", QString(8, 'A'), true, gift, {QString(8, 'A'), {}}},
        {"exactly max", QString(180, 'A'), true, gift, {QString(180, 'A'), {}}},
        {"one short", QString(7, 'A'), true, gift, {std::nullopt, giftRange}},
        {"one long", QString(181, 'A'), true, gift, {std::nullopt, giftRange}},
        {"spaces trimmed first", "  " + QString(7, 'A') + "  ", true, gift, {std::nullopt, giftRange}},
        {"trimmed value", QStringLiteral(" 123 "), true, {}, {QStringLiteral("123"), {}}},
        {"not found", QStringLiteral("123"), false, {}, {std::nullopt, kNoCodeFound}},
        {"empty", QStringLiteral("   "), true, {}, {std::nullopt, kNoCodeFound}},
        {"none", std::nullopt, true, {}, {std::nullopt, kNoCodeFound}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codeScanResult(c.code, c.found, c.options), c.expected);
    }
}

TEST(CodeImageDecoder, ScalesLargePicturesToTheReadingSize) {
    EXPECT_EQ(CodeImageDecoder::scaledForReading(QImage(4000, 3000, QImage::Format_RGB888)).size(), QSize(1600, 1200));
    EXPECT_EQ(CodeImageDecoder::scaledForReading(QImage(1000, 3000, QImage::Format_RGB888)).size(), QSize(533, 1600));
    EXPECT_EQ(CodeImageDecoder::scaledForReading(QImage(1600, 900, QImage::Format_RGB888)).size(), QSize(1600, 900));
}

TEST(CodeImageDecoder, DecodesPictureFilesAndDeletesThem) {
    QTemporaryDir dir;
    QImage blank(400, 300, QImage::Format_RGB888);
    blank.fill(Qt::white);
    QFile garbage(dir.filePath(QStringLiteral("garbage.img")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();
    struct Case {
        const char* name;
        QString path;
        CodeScanResult expected;
    };
    const Case cases[] = {
        {"qr", save(dir, "qr.png", qrImage("GIFT-4F7Q-99ZX")), {QStringLiteral("GIFT-4F7Q-99ZX"), {}}},
        {"ean13", save(dir, "ean.png", ean13Image(L"4006381333931")), {QStringLiteral("4006381333931"), {}}},
        {"blank", save(dir, "blank.png", blank), {std::nullopt, kNoCodeFound}},
        {"undecodable", garbage.fileName(), {std::nullopt, kNoCodeFound}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::exists(c.path));
        const auto result = norvek::testing::waitForResult(CodeImageDecoder::decodeCodeFile(c.path, {}));
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

TEST(CameraScannerDialogState, ScansAStillPictureAndLeavesNoFileBehind) {
    QTemporaryDir source;
    QTemporaryDir pictures;
    const QString image = save(source, "qr.png", qrImage("4006381333931"));
    auto camera = std::make_shared<StillImageCamera>(image, pictures.path());
    CameraScannerDialogState state(camera, {});
    QSignalSpy finished(&state, &CameraScannerDialogState::finished);
    norvek::testing::waitForResult(state.open());
    EXPECT_FALSE(state.initialising());
    EXPECT_TRUE(state.captureEnabled());
    EXPECT_EQ(camera->openControllers(), 1);
    norvek::testing::waitForResult(state.scan());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toString(), "4006381333931");
    EXPECT_EQ(camera->openControllers(), 0);
    EXPECT_TRUE(QDir(pictures.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(image));
}

TEST(CameraScannerDialogState, PictureWithoutCodeStaysOpenWithTheSentence) {
    QTemporaryDir dir;
    QImage blank(320, 240, QImage::Format_RGB888);
    blank.fill(Qt::white);
    auto camera = std::make_shared<StillImageCamera>(save(dir, "blank.png", blank), dir.filePath("out"));
    QDir().mkpath(dir.filePath("out"));
    CameraScannerDialogState state(camera, {});
    norvek::testing::waitForResult(state.open());
    norvek::testing::waitForResult(state.scan());
    EXPECT_EQ(state.error(), kNoCodeFound);
    EXPECT_FALSE(state.capturing());
    EXPECT_TRUE(state.captureEnabled());
    EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty());
}

TEST(CameraScannerDialogState, WithoutACameraOffersManualEntry) {
    CameraScannerDialogState state(std::make_shared<StillImageCamera>(QString()), {});
    norvek::testing::waitForResult(state.open());
    EXPECT_FALSE(state.initialising());
    EXPECT_FALSE(state.hasController());
    EXPECT_EQ(state.error(), CameraScannerDialogState::kNoCamera);
    EXPECT_EQ(state.unavailableText(), "Camera unavailable. Enter the barcode manually.");
    EXPECT_FALSE(state.captureEnabled());
    EXPECT_TRUE(state.manualEnabled());
    EXPECT_EQ(state.title(), "Scan barcode");
}

TEST(CameraScannerDialogState, ClosingWhileOpeningReleasesTheCamera) {
    QTemporaryDir dir;
    QImage blank(32, 32, QImage::Format_RGB888);
    auto camera = std::make_shared<StillImageCamera>(save(dir, "x.png", blank));
    CameraScannerDialogState state(std::make_shared<SlowCamera>(camera), {});
    QSignalSpy finished(&state, &CameraScannerDialogState::finished);
    auto opening = state.open();  // suspended on the camera list
    state.close();
    norvek::testing::waitForResult(std::move(opening));
    EXPECT_EQ(camera->openControllers(), 0);
    EXPECT_FALSE(state.hasController());
    EXPECT_TRUE(state.initialising());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].isValid());
}

TEST(CameraScannerDialogState, StandsInWithAStillImageAndShowsItAsThePreview) {
    QTemporaryDir dir;
    const QString image = save(dir, "card.png", qrImage("4006381333931"));
    struct Case {
        const char* name;
        QString stillImage;
        bool hasController;
        QUrl preview;
        QString error;
    };
    const Case cases[] = {
        {"terminal camera: none in this build", QString(), false, QUrl(), CameraScannerDialogState::kNoCamera},
        {"still image", image, true, QUrl::fromLocalFile(image), QString()},
        {"missing image", dir.filePath("gone.png"), false, QUrl(), CameraScannerDialogState::kCameraFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraScannerDialogState state;
        state.setProperty("subject", QStringLiteral("gift card"));
        if (!c.stillImage.isEmpty()) state.setStillImage(c.stillImage);
        state.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state.initialising(); }, 2000));
        EXPECT_EQ(state.hasController(), c.hasController);
        EXPECT_EQ(state.previewSource(), c.preview);
        EXPECT_EQ(state.error(), c.error);
        EXPECT_EQ(state.title(), "Scan gift card");
        state.close();
        EXPECT_EQ(state.previewSource(), QUrl());
    }
}

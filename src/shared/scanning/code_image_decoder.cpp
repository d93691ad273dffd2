#include "code_image_decoder.h"

#include <ZXing/ReadBarcode.h>

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace norvek::scanning {

namespace {

DecodedCode read(const QImage& rgb) {
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::RGB,
                                int(rgb.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Any)
        .setTryHarder(true)
        .setTryRotate(true)
        .setTryDownscale(true)
        .setMaxNumberOfSymbols(10);
    for (const auto& result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid()) return {QString::fromStdString(result.text()), true};
    }
    return {};
}

}  // namespace

QImage CodeImageDecoder::scaledForReading(const QImage& image) {
    const int longer = std::max(image.width(), image.height());
    if (longer <= kMaxSide) return image;
    if (image.width() >= image.height()) {
        const int height = int(double(kMaxSide) / longer * image.height());
        return image.scaled(kMaxSide, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const int width = int(double(kMaxSide) / longer * image.width());
    return image.scaled(width, kMaxSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

DecodedCode CodeImageDecoder::decode(const QImage& image) {
    if (image.isNull()) return {};
    QImage rgb = scaledForReading(image).convertToFormat(QImage::Format_RGB888);
    if (auto code = read(rgb); code.found) return code;
    // This reader version has no inverted pass of its own: light codes on dark ground get one here.
    rgb.invertPixels();
    return read(rgb);
}

QCoro::Task<CodeScanResult> CodeImageDecoder::decodeCodeFile(QString path, ScanOptions options) {
    auto work = QtConcurrent::run([path] {
        QByteArray bytes;
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        }
        QFile::remove(path);
        return decode(QImage::fromData(bytes));
    });
    const DecodedCode code = co_await work;
    co_return codeScanResult(code.text, code.found, options);
}

}  // namespace norvek::scanning

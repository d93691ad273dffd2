#pragma once

#include "code_scan_result.h"

#include <QImage>
#include <QString>
#include <qcoro/qcorotask.h>

namespace norvek::scanning {

// The first code in a picture, read with the reader's broadest settings.
struct DecodedCode {
    QString text;
    bool found = false;
};

class CodeImageDecoder {
public:
    static constexpr int kMaxSide = 1600;

    // Shrinks a picture whose longer side exceeds kMaxSide to exactly that side.
    static QImage scaledForReading(const QImage& image);
    // Blocking; call off the UI thread. A null image has no code.
    static DecodedCode decode(const QImage& image);

    // Decodes the picture file on a worker thread and deletes the file afterwards, whatever the
    // outcome: a still picture of a card holds its code and must not linger on disk.
    static QCoro::Task<CodeScanResult> decodeCodeFile(QString path, ScanOptions options);
};

}  // namespace norvek::scanning

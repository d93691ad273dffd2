#pragma once

#include <QString>

#include <optional>

namespace norvek::scanning {

// What a scan may accept; lengths count the characters of the trimmed text.
struct ScanOptions {
    QString subject = QStringLiteral("barcode");
    int minLength = 1;
    int maxLength = 120;
};

// An accepted code, or the sentence to show instead.
struct CodeScanResult {
    std::optional<QString> value;
    QString message;
    bool operator==(const CodeScanResult&) const = default;
};

inline const QString kNoCodeFound =
    QStringLiteral("No barcode or QR code was found. Move the card closer, avoid glare, and try again.");

// Applies the options to what the reader gave.
CodeScanResult codeScanResult(const std::optional<QString>& code, bool found, const ScanOptions& options);

}  // namespace norvek::scanning

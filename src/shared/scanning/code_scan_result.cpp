#include "code_scan_result.h"

namespace norvek::scanning {

CodeScanResult codeScanResult(const std::optional<QString>& code, bool found, const ScanOptions& options) {
    const QString text = code.value_or(QString()).trimmed();
    if (!found || text.isEmpty()) return {std::nullopt, kNoCodeFound};
    if (text.size() < options.minLength || text.size() > options.maxLength) {
        return {std::nullopt, QStringLiteral("The scanned %1 must contain %2\u2013%3 characters.")
                                  .arg(options.subject)
                                  .arg(options.minLength)
                                  .arg(options.maxLength)};
    }
    return {text, {}};
}

}  // namespace norvek::scanning

#pragma once

#include <QString>
#include <exception>

namespace norvek::content {

// The one plain sentence an operator sees for a failure, built around a lower-case action
// phrase without a final full stop ("update products", "check the PIN").
class PosFailureCopy {
public:
    // A refused reply of the back office by its HTTP status.
    static QString forStatus(int status, const QString& action);
    // Any caught failure.
    static QString describe(std::exception_ptr error, const QString& action);
    static QString describe(const std::exception& error, const QString& action);

    static QString unreachable(const QString& action);
    static QString connectionDropped(const QString& action);
    static QString timedOut(const QString& action);
    static QString invalidResponse(const QString& action);
    static QString unexpected(const QString& action);

    // True when a message can be shown as it stands: three or more words, one line, starting
    // with a capital A-Z and ending with ".", "!" or "?".
    static bool readsAsSentence(const QString& message);
};

// Small texts shared by the login, PIN and pairing screens.
class PosCopy {
public:
    static QString loginOnlineSyncedAt(const QString& time);
    static QString loginSubtitleFor(int length);
    static QString qrRenewsIn(const QString& duration);
};

}  // namespace norvek::content

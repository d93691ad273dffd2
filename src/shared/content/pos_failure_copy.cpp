#include "shared/content/pos_failure_copy.h"

#include "shared/content/failure_kinds.h"

#include <QRegularExpression>
#include <cerrno>
#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace norvek::content {

namespace {

QString refreshStep(const QString& action) {
    if (action.contains(QLatin1String("sync"))) {
        return QStringLiteral("Wait a minute, then try again. If it keeps happening, contact Norvek support.");
    }
    return QStringLiteral("Sync this terminal to get the latest details, then try again.");
}

bool isSocketCode(const std::error_code& code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
    switch (code.value()) {
    case ECONNREFUSED:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
    case EADDRNOTAVAIL: return true;
    default: return false;
    }
}

bool isTimeoutCode(const std::error_code& code) {
    return (code.category() == std::generic_category() || code.category() == std::system_category()) &&
           code.value() == ETIMEDOUT;
}

QString ownText(const std::exception& error) {
    if (const auto* pos = dynamic_cast<const core::PosException*>(&error)) {
        return QString::fromStdString(pos->userMessage());
    }
    return QString::fromUtf8(error.what());
}

// Rule for every other failure: its own text unless it is empty or only the generic
// description of a failure without a message.
QString otherFailure(const std::exception& error, const QString& action) {
    QString text = ownText(error).trimmed();
    if (text.startsWith(QLatin1String("Exception: "))) text = text.mid(11).trimmed();
    const QString typeName = QString::fromUtf8(typeid(error).name());
    if (text.isEmpty() || text == QLatin1String("Exception") || text == typeName ||
        text == QLatin1String("std::exception") || text == QLatin1String("Unknown exception")) {
        return PosFailureCopy::unexpected(action);
    }
    return text;
}

}  // namespace

QString PosFailureCopy::forStatus(int status, const QString& action) {
    switch (status) {
    case 401:
        return QStringLiteral("Norvek did not accept this terminal while trying to ") + action +
               QStringLiteral(
                   ". Sign in again. If it keeps happening, ask a manager to check in Backoffice "
                   "under Devices that this device is still active.");
    case 403:
        return QStringLiteral("You do not have permission to ") + action + QStringLiteral(". Ask a manager for help.");
    case 404:
        return QStringLiteral("Norvek could not find what is needed to ") + action +
               QStringLiteral(". It may have been removed or changed in Backoffice. ") + refreshStep(action);
    case 409:
        return QStringLiteral("This changed on another device before you could ") + action + QStringLiteral(". ") +
               refreshStep(action);
    case 413:
        return QStringLiteral("That is too large to ") + action +
               QStringLiteral(". Use a smaller file or fewer items.");
    case 429:
        return QStringLiteral("Too many requests to ") + action +
               QStringLiteral(". This is a short pause, not a sign-out. Wait a minute, then try again.");
    default: break;
    }
    if (status >= 500) {
        return QStringLiteral("Norvek is having trouble and could not ") + action +
               QStringLiteral(". Wait a minute, then try again.");
    }
    return unexpected(action);
}

QString PosFailureCopy::unreachable(const QString& action) {
    return QStringLiteral("Could not reach Norvek to ") + action +
           QStringLiteral(". Check this device\u2019s internet connection, then try again.");
}

QString PosFailureCopy::connectionDropped(const QString& action) {
    return QStringLiteral("The connection to Norvek dropped while trying to ") + action +
           QStringLiteral(". Check the internet connection, then try again.");
}

QString PosFailureCopy::timedOut(const QString& action) {
    return QStringLiteral("Norvek took too long to ") + action +
           QStringLiteral(". Check the internet connection, then try again.");
}

QString PosFailureCopy::invalidResponse(const QString& action) {
    return QStringLiteral("Norvek sent a reply this POS could not read while trying to ") + action +
           QStringLiteral(
               ". Wait a minute, then try again. If it keeps happening, install any POS update shown on "
               "this terminal or contact Norvek support.");
}

QString PosFailureCopy::unexpected(const QString& action) {
    return QStringLiteral("Could not ") + action +
           QStringLiteral(". Try again. If it keeps happening, restart the POS or contact Norvek support.");
}

bool PosFailureCopy::readsAsSentence(const QString& message) {
    const QString text = message.trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) return false;
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    if (text.split(whitespace, Qt::SkipEmptyParts).size() < 3) return false;
    const QChar first = text.front();
    if (first < QLatin1Char('A') || first > QLatin1Char('Z')) return false;
    const QChar last = text.back();
    return last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?');
}

QString PosFailureCopy::describe(const std::exception& error, const QString& action) {
    // 1. File system and native platform failures.
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&error) ||
        dynamic_cast<const PlatformFailure*>(&error)) {
        return unexpected(action);
    }
    const auto* transport = dynamic_cast<const TransportFailure*>(&error);
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    // 2. Socket failures.
    if ((transport && transport->kind() == TransportFailure::Kind::socket) ||
        (system && isSocketCode(system->code()))) {
        return unreachable(action);
    }
    // 3. Time-outs.
    if ((transport && transport->kind() == TransportFailure::Kind::timeout) ||
        (system && isTimeoutCode(system->code()))) {
        return timedOut(action);
    }
    // 4. The HTTP client, the protocol, any other input or output failure.
    if (transport || dynamic_cast<const std::ios_base::failure*>(&error) || system) {
        return connectionDropped(action);
    }
    // 5. Format failures.
    if (const auto* format = dynamic_cast<const core::FormatError*>(&error)) {
        const QString message = QString::fromStdString(format->userMessage());
        return readsAsSentence(message) ? message.trimmed() : invalidResponse(action);
    }
    // 6. State failures.
    if (const auto* state = dynamic_cast<const StateFailure*>(&error)) {
        const QString message = QString::fromStdString(state->userMessage());
        return readsAsSentence(message) ? message.trimmed() : unexpected(action);
    }
    // 7. Programming errors.
    if (dynamic_cast<const std::logic_error*>(&error) || dynamic_cast<const std::bad_cast*>(&error) ||
        dynamic_cast<const std::range_error*>(&error) || dynamic_cast<const std::bad_alloc*>(&error)) {
        return unexpected(action);
    }
    // 8. Anything else.
    return otherFailure(error, action);
}

QString PosFailureCopy::describe(std::exception_ptr error, const QString& action) {
    if (!error) return unexpected(action);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return describe(e, action);
    } catch (...) {
        return unexpected(action);
    }
}

QString PosCopy::loginOnlineSyncedAt(const QString& time) { return QStringLiteral("Online \u00B7 Synced ") + time; }

QString PosCopy::loginSubtitleFor(int length) {
    return QStringLiteral("Enter your ") + QString::number(length) + QStringLiteral("-digit PIN to continue");
}

QString PosCopy::qrRenewsIn(const QString& duration) { return QStringLiteral("Renews in ") + duration; }

}  // namespace norvek::content

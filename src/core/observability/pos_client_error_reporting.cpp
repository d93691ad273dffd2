#include "core/observability/pos_client_error_reporting.h"

#include "core/common/bytes.h"
#include "core/common/clock.h"
#include "core/config/pos_release_config.h"
#include "core/observability/pos_client_error_reporting_bridge.h"

#include <QDebug>

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace norvek::core {
namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    return std::string(text.substr(first, last - first + 1));
}

// At most 20 diagnostic lines in any 10 seconds, so an error loop cannot flood the log.
void printThrottled(const std::string& line) {
    using namespace std::chrono;
    static steady_clock::time_point windowStart{};
    static int printed = 0;
    const auto now = steady_clock::now();
    if (now - windowStart > 10s) {
        windowStart = now;
        printed = 0;
    }
    if (printed++ >= 20) return;
    qDebug().noquote() << QString::fromStdString(line);
}

void report(std::string_view signal, std::string_view errorType) noexcept {
    try {
        const auto& inputs = PosReleaseInputs::current();
        const auto event = classifyPosClientError(signal, errorType, trimmed(inputs.releaseVersion),
                                                  trimmed(inputs.environment), isoInstantOf(Clock::system().now()));
        printThrottled("POS_CLIENT_ERROR signal=" + event.signal + " errorType=" + event.errorType +
                       " release=" + event.releaseVersion + " environment=" + event.environment);
        PosClientErrorReportingBridge::report(event);
    } catch (...) {
        // Reporting must never fail the code that caught the error.
    }
}

}  // namespace

std::string posClientErrorTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string_view name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (std::size_t i = 0; i < name.size();) {
        if (name.substr(i, kAnonymous.size()) == kAnonymous) {
            i += kAnonymous.size();
        } else if (name.substr(i, 2) == "::") {
            dotted += '.';
            i += 2;
        } else {
            dotted += name[i++];
        }
    }
    return dotted;
}

std::string posClientErrorEventId(IsoInstant occurredAt) {
    Bytes input = bytesOf(isoUtcInstantText(occurredAt));
    const Bytes random = secureRandomBytes(32);
    input.insert(input.end(), random.begin(), random.end());
    return hexLower(sha256(input));
}

PosClientErrorEvent classifyPosClientError(std::string_view signal, std::string_view errorType,
                                           std::string_view releaseVersion, std::string_view environment,
                                           IsoInstant occurredAt) {
    PosClientErrorEvent event;
    event.contractVersion = 1;
    event.signal = signal != kPosUnclassifiedErrorSignal && isPosClientErrorSignal(signal)
                       ? std::string(signal)
                       : kPosUnclassifiedErrorSignal;
    event.occurredAt = occurredAt;
    event.errorType = matchesPosClientErrorTypePattern(errorType) ? std::string(errorType) : "UnclassifiedError";
    event.eventId = posClientErrorEventId(occurredAt);
    event.releaseVersion = matchesPosClientReleasePattern(releaseVersion) ? std::string(releaseVersion) : "unversioned";
    event.environment = environment == "development" || environment == "beta" || environment == "production"
                            ? std::string(environment)
                            : "development";
    return event;
}

void reportPosClientError(std::string_view signal, const std::exception& error) {
    std::string type;
    try {
        type = posClientErrorTypeName(typeid(error));
    } catch (...) {}
    report(signal, type);
}

void reportPosClientErrorOfType(std::string_view signal, std::string_view errorType) { report(signal, errorType); }

void reportPosClientError(std::string_view signal, std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reportPosClientError(signal, e);
        return;
    } catch (...) {}
    report(signal, "");
}

}  // namespace norvek::core

#pragma once

#include "core/observability/pos_client_error_event.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace norvek::core {

// Classifies an error that nothing else handled and hands the event to the reporting bridge.
// Never throws. Only the error's type name leaves the process, never its message.
void reportPosClientError(std::string_view signal, const std::exception& error);
void reportPosClientError(std::string_view signal, std::exception_ptr error);
// For failures that arrive as a report rather than an exception: the type name is given.
void reportPosClientErrorOfType(std::string_view signal, std::string_view errorType);

// The classification itself: unknown signals become "unclassified_error", unusable type names
// "UnclassifiedError", releases off the pattern "unversioned", unknown environments
// "development"; the event id is fresh.
PosClientErrorEvent classifyPosClientError(std::string_view signal, std::string_view errorType,
                                           std::string_view releaseVersion, std::string_view environment,
                                           IsoInstant occurredAt);

// The demangled type name with "::" written as "." and anonymous namespaces left out, e.g.
// "norvek.core.FormatError".
std::string posClientErrorTypeName(const std::type_info& type);

// SHA-256 of the event time's text and 32 secure random bytes, in lower-case hex.
std::string posClientErrorEventId(IsoInstant occurredAt);

}  // namespace norvek::core

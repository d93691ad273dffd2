// libFuzzer target for the readers of outside text outside the catalogue: ISO instants, the
// offline exchange reply and the engine's standard method codec. The first byte picks the
// reader; the rest is its input. A crash, a hang, a leak, any exception other than the reader's
// own refusal, or a value that does not survive writing and reading again is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/observability/iso_instant.h"
#include "core/offline/sync/offline_exchange_exception.h"
#include "core/offline/sync/offline_exchange_messages.h"
#include "engine/standard_method_codec.h"

namespace {

void readInstant(std::string_view text) {
    const auto instant = norvek::core::parseIsoInstant(text);
    if (!instant) return;
    // What was read writes as UTC and reads back as the same instant, when the year still fits
    // four digits after the zone was applied.
    const auto written = norvek::core::isoUtcInstantText(*instant);
    if (const auto again = norvek::core::parseIsoInstant(written); again && *again != *instant) __builtin_trap();
}

void readExchangeReply(std::string_view text) {
    const auto reply = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!reply.is_object()) return;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return;
    try {
        norvek::offline::OfflineExchangeResponse::fromData(*data);
    } catch (const norvek::offline::OfflineExchangeException&) {}
}

void readCodec(std::uint8_t mode, std::string_view text) {
    using norvek::engine::StandardMethodCodec;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    try {
        switch (mode % 3) {
        case 0: {
            const QByteArray once = StandardMethodCodec::encodeValue(StandardMethodCodec::decodeValue(bytes));
            if (StandardMethodCodec::encodeValue(StandardMethodCodec::decodeValue(once)) != once) __builtin_trap();
            break;
        }
        case 1: {
            const QByteArray once = StandardMethodCodec::encodeMethodCall(StandardMethodCodec::decodeMethodCall(bytes));
            if (StandardMethodCodec::encodeMethodCall(StandardMethodCodec::decodeMethodCall(once)) != once) {
                __builtin_trap();
            }
            break;
        }
        default: {
            const QByteArray once = StandardMethodCodec::encodeReply(StandardMethodCodec::decodeReply(bytes));
            if (StandardMethodCodec::encodeReply(StandardMethodCodec::decodeReply(once)) != once) __builtin_trap();
            break;
        }
        }
    } catch (const norvek::engine::CodecError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (mode % 3) {
    case 0: readInstant(input); break;
    case 1: readExchangeReply(input); break;
    default: readCodec(mode / 3, input); break;
    }
    return 0;
}

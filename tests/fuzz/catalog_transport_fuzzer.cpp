// libFuzzer target for the JSON-DAG validator, the settings transport decoder and the
// conditional catalogue resolver. The first byte picks the entry and the request's negotiation;
// the rest is the body. Any exception other than a format error, a crash, a leak or a hang is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/catalog_transport/conditional_catalog.h"
#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/lazy_graph.h"
#include "core/catalog_transport/settings_transport.h"
#include "core/catalog_transport/validated_graph.h"
#include "core/common/pos_exception.h"

using namespace norvek::catalog;

namespace {

void touch(const JsonData& value, int budget) {
    if (budget <= 0) return;
    if (value.isMap()) {
        auto& map = *value.asMap();
        for (const auto& key : map.keyList()) touch(map.get(key), budget - 1);
    } else if (value.isList()) {
        auto& list = *value.asList();
        for (std::size_t i = 0; i < list.length() && i < 8; ++i) touch(list.at(i), budget - 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto mode = data[0];
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (mode & 1) {
            const auto graph = validateGraphText(body);
            const auto root = LazyGraph(graph).open();
            touch(root, 3);
            const auto again = encodeCurrentGraph(root);
            if (again.nodeCount() > graph.nodeCount()) __builtin_trap();  // copying never grows a graph
            return 0;
        }
        const bool negotiated = mode & 2;
        const std::optional<std::string> marker = (mode & 4) ? std::optional<std::string>("json-dag-v1") : std::nullopt;
        const auto envelope = decodeSettingsTransportResponse(body, negotiated, marker);
        touch(envelope, 3);
        if (mode & 8) {
            const auto resolved =
                resolveConditionalCatalogV3(envelope, "b1", std::nullopt, negotiated, std::string(64, 'a'));
            touch(resolved, 4);
        } else if (mode & 16) {
            validateCompleteCatalogRecovery(envelope);
        }
    } catch (const norvek::core::FormatError&) {}
    return 0;
}

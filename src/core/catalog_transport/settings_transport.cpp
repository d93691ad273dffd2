#include "core/catalog_transport/settings_transport.h"

#include <simdjson.h>

#include "core/catalog_transport/lazy_graph.h"
#include "core/catalog_transport/simdjson_reading.h"
#include "core/catalog_transport/json_text.h"
#include "core/catalog_transport/validated_graph.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

void validateSettingsTransportMarker(const std::optional<std::string>& marker, bool negotiated) {
    if (!marker) return;
    if (*marker != kSettingsTransportJsonDag || !negotiated) throw core::FormatError("Unsupported settings transport.");
}

void checkSettingsTransportWireLimit(std::string_view body) {
    // UTF-8 text never has more UTF-16 code units than bytes, so the byte count bounds both.
    if (body.size() > kSettingsTransportWireLimit)
        throw core::FormatError("Settings transport exceeds the wire limit.");
}

JsonData decodeSettingsTransportResponse(JsonText body, bool negotiated, const std::optional<std::string>& marker) {
    validateSettingsTransportMarker(marker, negotiated);
    if (!marker) {
        auto decoded = decodeJsonText(body);
        if (negotiated && decoded.isMap()) {
            const auto format = decoded.asMap()->get("format");
            if (format.isString() && format.asString() == "norvek-json-dag")
                throw core::FormatError("Settings transport marker is missing.");
        }
        return decoded;
    }
    checkSettingsTransportWireLimit(body.text);
    const auto root = LazyGraph(validateGraph(parseJsonText(body))).open();
    if (!root.isMap()) throw core::FormatError("Settings transport root is invalid.");
    auto& envelope = *root.asMap();
    const auto ok = envelope.get("ok");
    if (!ok.isBool() || !ok.asBool() || !envelope.get("data").isMap())
        throw core::FormatError("Settings transport root is invalid.");
    return root;
}

}  // namespace norvek::catalog

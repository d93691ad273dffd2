#include "core/formatting/bounded_json.h"

#include "core/common/pos_exception.h"

namespace norvek::core {
namespace {

template <class Json>
Json parseBounded(std::string_view text) {
    // The parser itself keeps its stack on the heap; stopping at the first container past the
    // limit keeps the partial value shallow enough to destroy, and skips the rest of the text.
    const typename Json::parser_callback_t refuseDeep = [](int depth, nlohmann::json::parse_event_t event, Json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (opens && static_cast<std::size_t>(depth) >= kMaxJsonDepth) throw FormatError("JSON nests too deeply.");
        return true;
    };
    Json value = Json::parse(text.begin(), text.end(), refuseDeep, false);
    if (value.is_discarded()) throw FormatError("JSON text is malformed.");
    return value;
}

}  // namespace

nlohmann::json parseBoundedJson(std::string_view text) { return parseBounded<nlohmann::json>(text); }

nlohmann::ordered_json parseBoundedOrderedJson(std::string_view text) {
    return parseBounded<nlohmann::ordered_json>(text);
}

}  // namespace norvek::core

#include "core/catalog_transport/simdjson_reading.h"

#include "core/catalog_transport/json_text.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

simdjson::dom::element parseJsonText(simdjson::dom::parser& parser, std::string_view text) {
    simdjson::dom::element element;
    auto error = parser.parse(text.data(), text.size(), true).get(element);
    if (error) throw core::FormatError(std::string(kInvalidJsonMessage));
    return element;
}

JsonData scalarOf(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE: return nullptr;
    case element_type::BOOL: return bool(element.get_bool().value_unsafe());
    case element_type::INT64: return element.get_int64().value_unsafe();
    case element_type::UINT64: return static_cast<double>(element.get_uint64().value_unsafe());
    case element_type::DOUBLE: return element.get_double().value_unsafe();
    case element_type::STRING: return std::string(element.get_string().value_unsafe());
    default: return nullptr;
    }
}

}  // namespace norvek::catalog

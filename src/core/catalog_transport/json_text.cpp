#include "core/catalog_transport/json_text.h"

#include <simdjson.h>

#include "core/catalog_transport/simdjson_reading.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

JsonData convert(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT: {
        auto map = std::make_shared<PlainJsonMap>();
        for (auto field : simdjson::dom::object(element)) map->set(std::string(field.key), convert(field.value));
        return map;
    }
    case element_type::ARRAY: {
        std::vector<JsonData> values;
        for (auto child : simdjson::dom::array(element)) values.push_back(convert(child));
        return PlainJsonList::make(std::move(values));
    }
    default: return scalarOf(element);
    }
}

}  // namespace

JsonData decodeJsonText(std::string_view text) {
    simdjson::dom::parser parser;
    return convert(parseJsonText(parser, text));
}

}  // namespace norvek::catalog

#include "core/catalog_transport/json_text.h"

#include <simdjson.h>

#include "core/catalog_transport/json_arena.h"
#include "core/catalog_transport/simdjson_reading.h"

namespace norvek::catalog {

JsonData decodeJsonText(JsonText text) {
    const auto root = parseJsonText(text);
    const auto arena = decodeJsonArena(root, parsedValueBound(), text.text.size());
    return openArenaCell(arena, arena->root());
}

}  // namespace norvek::catalog

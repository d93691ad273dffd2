#include "core/catalog_transport/json_text.h"

#include <simdjson.h>

#include "core/catalog_transport/json_arena.h"
#include "core/catalog_transport/simdjson_reading.h"

namespace norvek::catalog {

JsonData decodeJsonText(JsonText text) {
    parseJsonText(text);
    const auto arena = decodeJsonArena(parsedDocument(), text.text.size());
    return openArenaCell(arena, arena->root());
}

}  // namespace norvek::catalog

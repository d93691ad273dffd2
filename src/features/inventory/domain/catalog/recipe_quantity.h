#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace norvek::inventory {

// A typed recipe quantity ready for the payload: the number when it carries every decimal, else
// the exact decimal text. None for blank text; FormatError with the sentence for the field.
std::optional<nlohmann::json> recipeQuantityInput(std::string_view text);

}  // namespace norvek::inventory

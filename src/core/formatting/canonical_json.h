#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace norvek::core {

// The byte-exact JSON text of anything that is signed, fingerprinted or tagged: keys sorted by
// UTF-16 code units at every level, no white space, strings escaped minimally.

// Signatures and fingerprints: numbers must be integers within ±(2^53 − 1); a real number
// (also 5.0) fails with "Offline canonical numbers must be finite safe integers.".
std::string canonicalOfflineJson(const nlohmann::json& value);
std::string canonicalOfflineJson(const nlohmann::ordered_json& value);

// Local integrity tags: any finite number, written as the JSON writer writes it
// (jsonNumberText); a non-finite number fails.
std::string canonicalJson(const nlohmann::json& value);
std::string canonicalJson(const nlohmann::ordered_json& value);

}  // namespace norvek::core

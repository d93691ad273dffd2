#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace norvek::core {

// The byte-exact JSON text of anything that is signed, fingerprinted or tagged: keys sorted by
// UTF-16 code units at every level, no white space, strings escaped minimally. A value nested
// more than 1,024 containers deep fails with "Canonical JSON nests too deeply.".

// Signatures and fingerprints: numbers must be integers within ±(2^53 − 1); a real number
// (also 5.0) fails with "Offline canonical numbers must be finite safe integers.".
std::string canonicalOfflineJson(const nlohmann::json& value);
std::string canonicalOfflineJson(const nlohmann::ordered_json& value);

// Local integrity tags: any finite number, written as the JSON writer writes it
// (jsonNumberText); a non-finite number fails.
std::string canonicalJson(const nlohmann::json& value);
std::string canonicalJson(const nlohmann::ordered_json& value);

// Room for canonical texts that keeps its memory from one write to the next, so that hashing
// or signing large values on one thread does not allocate (and fault in) fresh pages each time.
// Not shared between threads; give each thread its own.
class CanonicalJsonBuffer {
public:
    // The text of the last write; valid until the next write into this buffer.
    std::string_view text() const { return {space_.data(), size_}; }
    std::size_t capacity() const { return space_.size(); }
    // Gives the memory back.
    void release() {
        std::string().swap(space_);
        size_ = 0;
    }

private:
    friend class CanonicalOutput;

    std::string space_;  // always sized to its full capacity; size_ bytes of it are text
    std::size_t size_ = 0;
};

// The same texts written into `buffer`; the returned view is the buffer's text.
std::string_view canonicalOfflineJson(const nlohmann::json& value, CanonicalJsonBuffer& buffer);
std::string_view canonicalOfflineJson(const nlohmann::ordered_json& value, CanonicalJsonBuffer& buffer);
std::string_view canonicalJson(const nlohmann::json& value, CanonicalJsonBuffer& buffer);
std::string_view canonicalJson(const nlohmann::ordered_json& value, CanonicalJsonBuffer& buffer);

}  // namespace norvek::core

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace norvek::engine {

class EncodableValue;
using EncodableList = std::vector<EncodableValue>;
// Keys and values in the order they were written; keys need not be texts.
using EncodableMap = std::vector<std::pair<EncodableValue, EncodableValue>>;
using ByteList = std::vector<std::uint8_t>;

// A value that the standard method codec can carry between the two sides.
class EncodableValue : public std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                                           ByteList, EncodableList, EncodableMap> {
public:
    using variant::variant;
    EncodableValue(const char* text) : variant(std::string(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }
    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(*this);
    }
    template <typename T>
    const T& as() const {
        return std::get<T>(*this);
    }

    friend bool operator==(const EncodableValue& a, const EncodableValue& b) {
        return static_cast<const variant&>(a) == static_cast<const variant&>(b);
    }
};

}  // namespace norvek::engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// A decoded JSON value whose maps and lists are shared objects with identity, so that a lazy
// view over a snapshot graph and an ordinary map can stand in the same tree. Free of Qt: the
// fuzz harness builds it with clang alone.
namespace norvek::catalog {

class JsonMap;
class JsonList;
using JsonMapPtr = std::shared_ptr<JsonMap>;
using JsonListPtr = std::shared_ptr<JsonList>;

// Raised by a key iteration that outlives a change of its map's key set.
class ConcurrentModificationError : public std::logic_error {
public:
    ConcurrentModificationError() : std::logic_error("Concurrent modification during iteration") {}
};

class JsonData {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonMapPtr, JsonListPtr>;

    JsonData() : value_(nullptr) {}
    JsonData(std::nullptr_t) : value_(nullptr) {}
    JsonData(bool b) : value_(b) {}
    JsonData(int i) : value_(std::int64_t{i}) {}
    JsonData(std::int64_t i) : value_(i) {}
    JsonData(double d) : value_(d) {}
    JsonData(std::string s) : value_(std::move(s)) {}
    JsonData(const char* s) : value_(std::string(s)) {}
    JsonData(JsonMapPtr m) : value_(std::move(m)) {}
    JsonData(JsonListPtr l) : value_(std::move(l)) {}
    template <class T>
    requires(std::is_base_of_v<JsonMap, T> && !std::is_same_v<T, JsonMap>) JsonData(std::shared_ptr<T> m)
        : value_(JsonMapPtr(std::move(m))) {}
    template <class T>
    requires(std::is_base_of_v<JsonList, T> && !std::is_same_v<T, JsonList>) JsonData(std::shared_ptr<T> l)
        : value_(JsonListPtr(std::move(l))) {}

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isMap() const { return std::holds_alternative<JsonMapPtr>(value_); }
    bool isList() const { return std::holds_alternative<JsonListPtr>(value_); }
    bool isScalar() const { return !isMap() && !isList(); }

    bool asBool() const { return std::get<bool>(value_); }
    std::int64_t asInt() const { return std::get<std::int64_t>(value_); }
    // Either number kind as a double.
    double asNumber() const { return isInt() ? static_cast<double>(asInt()) : std::get<double>(value_); }
    const std::string& asString() const { return std::get<std::string>(value_); }
    const JsonMapPtr& asMap() const { return std::get<JsonMapPtr>(value_); }
    const JsonListPtr& asList() const { return std::get<JsonListPtr>(value_); }

    const Variant& variant() const { return value_; }

    // Same scalar (an integer and a fraction-written number differ), or the same container object.
    bool identical(const JsonData& other) const { return value_ == other.value_; }

private:
    Variant value_;
};

// Key iteration that fails at its next step once keys were added or removed behind it.
class JsonMapKeys {
public:
    class Iterator {
    public:
        Iterator(JsonMap* map, std::size_t seen, std::size_t position) : map_(map), seen_(seen), position_(position) {}
        const std::string& operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const;

    private:
        void check() const;
        JsonMap* map_;
        std::size_t seen_;
        std::size_t position_;
    };

    explicit JsonMapKeys(JsonMap& map) : map_(&map) {}
    Iterator begin() const;
    Iterator end() const;
    std::size_t length() const;

private:
    JsonMap* map_;
};

class JsonMap {
public:
    virtual ~JsonMap() = default;
    // An absent key reads as null.
    virtual JsonData get(std::string_view key) = 0;
    virtual void set(const std::string& key, JsonData value) = 0;
    virtual bool containsKey(std::string_view key) = 0;
    // The removed value, or null when the key was not there.
    virtual JsonData remove(std::string_view key) = 0;
    virtual void clear() = 0;
    virtual std::size_t length() = 0;
    bool isEmpty() { return length() == 0; }
    bool isNotEmpty() { return length() != 0; }
    JsonMapKeys keys() { return JsonMapKeys(*this); }
    // Keys in map order, taken now.
    std::vector<std::string> keyList();

    // Backing of the key iteration: the key at a position in map order, and a count that rises
    // whenever a key is added or removed.
    virtual const std::string& keyAt(std::size_t position) = 0;
    virtual std::size_t changeCount() = 0;
};

class JsonList {
public:
    virtual ~JsonList() = default;
    // Throws std::out_of_range outside 0..length-1.
    virtual JsonData at(std::size_t index) = 0;
    virtual void set(std::size_t index, JsonData value) = 0;
    virtual std::size_t length() = 0;
    // Negative lengths throw std::out_of_range("Value not in range"); new positions hold null.
    virtual void setLength(std::int64_t length) = 0;
    void add(JsonData value);
};

// Entries in insertion order with a key index; shared by the ordinary map and by a lazy map's copy.
class OrderedEntries {
public:
    const JsonData* find(std::string_view key) const;
    // True when the key was new.
    bool put(const std::string& key, JsonData value);
    std::optional<JsonData> erase(std::string_view key);
    void clear();
    std::size_t size() const { return entries_.size(); }
    const std::string& keyAt(std::size_t i) const { return entries_[i].first; }
    const std::vector<std::pair<std::string, JsonData>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, JsonData>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

class PlainJsonMap final : public JsonMap {
public:
    PlainJsonMap() = default;
    PlainJsonMap(std::initializer_list<std::pair<std::string, JsonData>> entries);
    static std::shared_ptr<PlainJsonMap> make(std::initializer_list<std::pair<std::string, JsonData>> entries = {});

    JsonData get(std::string_view key) override;
    void set(const std::string& key, JsonData value) override;
    bool containsKey(std::string_view key) override;
    JsonData remove(std::string_view key) override;
    void clear() override;
    std::size_t length() override { return entries_.size(); }
    const std::string& keyAt(std::size_t position) override { return entries_.keyAt(position); }
    std::size_t changeCount() override { return changes_; }

private:
    OrderedEntries entries_;
    std::size_t changes_ = 0;
};

class PlainJsonList final : public JsonList {
public:
    PlainJsonList() = default;
    explicit PlainJsonList(std::vector<JsonData> values) : values_(std::move(values)) {}
    static std::shared_ptr<PlainJsonList> make(std::vector<JsonData> values = {});

    JsonData at(std::size_t index) override;
    void set(std::size_t index, JsonData value) override;
    std::size_t length() override { return values_.size(); }
    void setLength(std::int64_t length) override;

private:
    std::vector<JsonData> values_;
};

// Number of UTF-16 code units of a UTF-8 text.
std::size_t utf16Length(std::string_view utf8);

// Deep value equality (numbers by value, maps by members regardless of order).
bool jsonEquals(const JsonData& a, const JsonData& b);

}  // namespace norvek::catalog

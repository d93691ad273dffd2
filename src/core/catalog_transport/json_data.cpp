#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

void JsonMapKeys::Iterator::check() const {
    if (map_->changeCount() != seen_) throw ConcurrentModificationError();
}

const std::string& JsonMapKeys::Iterator::operator*() const {
    check();
    return map_->keyAt(position_);
}

JsonMapKeys::Iterator& JsonMapKeys::Iterator::operator++() {
    check();
    ++position_;
    return *this;
}

bool JsonMapKeys::Iterator::operator!=(const Iterator&) const {
    // The end is the map's current length, so every step checks for a change first.
    check();
    return position_ < map_->length();
}

JsonMapKeys::Iterator JsonMapKeys::begin() const { return Iterator(map_, map_->changeCount(), 0); }
JsonMapKeys::Iterator JsonMapKeys::end() const { return Iterator(map_, map_->changeCount(), map_->length()); }
std::size_t JsonMapKeys::length() const { return map_->length(); }

std::vector<std::string> JsonMap::keyList() {
    std::vector<std::string> out;
    out.reserve(length());
    for (const auto& key : keys()) out.push_back(key);
    return out;
}

void JsonList::add(JsonData value) {
    const auto n = length();
    setLength(static_cast<std::int64_t>(n) + 1);
    set(n, std::move(value));
}

const JsonData* OrderedEntries::find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

bool OrderedEntries::put(const std::string& key, JsonData value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return false;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
}

std::optional<JsonData> OrderedEntries::erase(std::string_view key) {
    auto it = index_.find(std::string(key));
    if (it == index_.end()) return std::nullopt;
    const auto position = it->second;
    JsonData removed = std::move(entries_[position].second);
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return removed;
}

void OrderedEntries::clear() {
    entries_.clear();
    index_.clear();
}

PlainJsonMap::PlainJsonMap(std::initializer_list<std::pair<std::string, JsonData>> entries) {
    for (const auto& [key, value] : entries) entries_.put(key, value);
}

std::shared_ptr<PlainJsonMap> PlainJsonMap::make(std::initializer_list<std::pair<std::string, JsonData>> entries) {
    return std::make_shared<PlainJsonMap>(entries);
}

JsonData PlainJsonMap::get(std::string_view key) {
    const auto* found = entries_.find(key);
    return found ? *found : JsonData();
}

void PlainJsonMap::set(const std::string& key, JsonData value) {
    if (entries_.put(key, std::move(value))) ++changes_;
}

bool PlainJsonMap::containsKey(std::string_view key) { return entries_.find(key) != nullptr; }

JsonData PlainJsonMap::remove(std::string_view key) {
    auto removed = entries_.erase(key);
    if (!removed) return {};
    ++changes_;
    return std::move(*removed);
}

void PlainJsonMap::clear() {
    if (entries_.size() == 0) return;
    entries_.clear();
    ++changes_;
}

std::shared_ptr<PlainJsonList> PlainJsonList::make(std::vector<JsonData> values) {
    return std::make_shared<PlainJsonList>(std::move(values));
}

JsonData PlainJsonList::at(std::size_t index) {
    if (index >= values_.size()) throw std::out_of_range("Index out of range");
    return values_[index];
}

void PlainJsonList::set(std::size_t index, JsonData value) {
    if (index >= values_.size()) throw std::out_of_range("Index out of range");
    values_[index] = std::move(value);
}

void PlainJsonList::setLength(std::int64_t length) {
    if (length < 0) throw std::out_of_range("Value not in range");
    values_.resize(static_cast<std::size_t>(length));
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++units;
        if (c >= 0xF0) ++units;  // a four-byte sequence is a surrogate pair
    }
    return units;
}

bool jsonEquals(const JsonData& a, const JsonData& b) {
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    if (a.isMap() && b.isMap()) {
        auto& x = *a.asMap();
        auto& y = *b.asMap();
        if (&x == &y) return true;
        if (x.length() != y.length()) return false;
        for (const auto& key : x.keyList()) {
            if (!y.containsKey(key) || !jsonEquals(x.get(key), y.get(key))) return false;
        }
        return true;
    }
    if (a.isList() && b.isList()) {
        auto& x = *a.asList();
        auto& y = *b.asList();
        if (&x == &y) return true;
        if (x.length() != y.length()) return false;
        for (std::size_t i = 0; i < x.length(); ++i) {
            if (!jsonEquals(x.at(i), y.at(i))) return false;
        }
        return true;
    }
    return a.variant() == b.variant();
}

}  // namespace norvek::catalog

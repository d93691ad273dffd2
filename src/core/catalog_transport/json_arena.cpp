#include "core/catalog_transport/json_arena.h"

#include <cstring>
#include <stdexcept>

#include "core/catalog_transport/simdjson_reading.h"

namespace norvek::catalog {

std::uint32_t JsonArena::keyOf(std::string_view name) const {
    const auto found = keyIds_.find(name);
    return found == keyIds_.end() ? kNoKey : found->second;
}

JsonData JsonArena::scalar(const Cell& cell) const {
    switch (cell.kind) {
    case kFalse: return false;
    case kTrue: return true;
    case kInt: return cell.integer;
    case kDouble: return cell.real;
    case kString: return std::string(text(cell));
    default: return nullptr;
    }
}

std::size_t JsonArena::footprint() const {
    std::size_t bytes = cells_.capacity() * sizeof(Cell) + chars_.capacity();
    for (const auto& name : keyNames_) bytes += sizeof name + name.capacity();
    return bytes + keyIds_.size() * (sizeof(std::string_view) + 2 * sizeof(void*));
}

// Walks simdjson's document without recursion. The cells of a container are gathered on a
// scratch stack while it is open; when it closes they move to the document as one range, so
// every range is contiguous and the root cell comes last.
class ArenaBuilder {
public:
    ArenaBuilder(JsonArena& arena, std::size_t valueBound, std::size_t textBound) : arena_(arena) {
        arena_.cells_.reserve(valueBound);  // untouched capacity costs address space, not memory
        arena_.chars_.reserve(textBound);
        successors_.push_back(JsonArena::kNoKey);
    }

    void build(simdjson::dom::element root) {
        using simdjson::dom::element_type;
        add(root, JsonArena::kNoKey);
        while (!frames_.empty()) {
            auto& frame = frames_.back();
            if (frame.object) {
                if (frame.member != frame.memberEnd) {
                    const auto field = frame.member;
                    ++frame.member;
                    const auto key = keyOf(field.key(), frame.lastKey);
                    frame.lastKey = key;
                    add(field.value(), key);  // may open a frame and invalidate `frame`
                    continue;
                }
            } else if (frame.element != frame.elementEnd) {
                const auto element = *frame.element;
                ++frame.element;
                add(element, JsonArena::kNoKey);
                continue;
            }
            close();
        }
        finish();
    }

private:
    struct Frame {
        bool object;
        std::uint32_t start;  // the container's first cell on the scratch stack
        std::uint32_t ownKey;
        std::uint32_t lastKey = JsonArena::kNoKey;
        simdjson::dom::array::iterator element, elementEnd;
        simdjson::dom::object::iterator member, memberEnd;
    };

    void add(simdjson::dom::element value, std::uint32_t key) {
        using simdjson::dom::element_type;
        JsonArena::Cell cell{};
        cell.key = key;
        switch (value.type()) {
        case element_type::ARRAY: {
            auto array = simdjson::dom::array(value);
            Frame frame{false, static_cast<std::uint32_t>(scratch_.size()), key};
            frame.element = array.begin();
            frame.elementEnd = array.end();
            frames_.push_back(frame);
            return;
        }
        case element_type::OBJECT: {
            auto object = simdjson::dom::object(value);
            Frame frame{true, static_cast<std::uint32_t>(scratch_.size()), key};
            frame.member = object.begin();
            frame.memberEnd = object.end();
            frames_.push_back(frame);
            return;
        }
        case element_type::NULL_VALUE: cell.kind = JsonArena::kNull; break;
        case element_type::BOOL:
            cell.kind = value.get_bool().value_unsafe() ? JsonArena::kTrue : JsonArena::kFalse;
            break;
        case element_type::INT64:
            cell.kind = JsonArena::kInt;
            cell.integer = value.get_int64().value_unsafe();
            break;
        case element_type::UINT64:  // past the signed range: read as a double
            cell.kind = JsonArena::kDouble;
            cell.real = static_cast<double>(value.get_uint64().value_unsafe());
            break;
        case element_type::DOUBLE:
            cell.kind = JsonArena::kDouble;
            cell.real = value.get_double().value_unsafe();
            break;
        case element_type::STRING: {
            const auto text = value.get_string().value_unsafe();
            cell.kind = JsonArena::kString;
            cell.range = {static_cast<std::uint32_t>(arena_.chars_.size()), static_cast<std::uint32_t>(text.size())};
            arena_.chars_.append(text);
            break;
        }
        }
        scratch_.push_back(cell);
    }

    void close() {
        const auto frame = frames_.back();
        frames_.pop_back();
        const auto begin = static_cast<std::uint32_t>(arena_.cells_.size());
        std::uint32_t count = static_cast<std::uint32_t>(scratch_.size()) - frame.start;
        if (frame.object && hasRepeatedKey(frame.start)) {
            count = keepLastOfRepeatedKeys(frame.start);
        } else {
            arena_.cells_.insert(arena_.cells_.end(), scratch_.begin() + frame.start, scratch_.end());
        }
        scratch_.resize(frame.start);
        JsonArena::Cell cell{};
        cell.kind = frame.object ? JsonArena::kObject : JsonArena::kArray;
        cell.key = frame.ownKey;
        cell.range = {begin, count};
        scratch_.push_back(cell);
    }

    bool hasRepeatedKey(std::uint32_t start) {
        ++serial_;
        for (auto i = start; i < scratch_.size(); ++i) {
            auto& stamp = stamps_[scratch_[i].key];
            if (stamp == serial_) return true;
            stamp = serial_;
        }
        return false;
    }

    // A repeated key keeps its first place and its last value, as writing the members one after
    // another into a map would.
    std::uint32_t keepLastOfRepeatedKeys(std::uint32_t start) {
        ++serial_;
        const auto begin = arena_.cells_.size();
        for (auto i = start; i < scratch_.size(); ++i) {
            const auto key = scratch_[i].key;
            if (stamps_[key] == serial_) {
                arena_.cells_[places_[key]] = scratch_[i];
                continue;
            }
            stamps_[key] = serial_;
            places_[key] = static_cast<std::uint32_t>(arena_.cells_.size());
            arena_.cells_.push_back(scratch_[i]);
        }
        return static_cast<std::uint32_t>(arena_.cells_.size() - begin);
    }

    // Objects of one document mostly repeat the same keys in the same order, so the key that
    // followed this one last time is tried before the table.
    std::uint32_t keyOf(std::string_view name, std::uint32_t previous) {
        const auto slot = previous + 1;  // kNoKey wraps to slot 0
        const auto predicted = successors_[slot];
        if (predicted != JsonArena::kNoKey && names_[predicted] == name) return predicted;
        auto [found, added] = ids_.try_emplace(name, static_cast<std::uint32_t>(names_.size()));
        if (added) {
            names_.push_back(name);
            successors_.push_back(JsonArena::kNoKey);
            stamps_.push_back(0);
            places_.push_back(0);
        }
        successors_[slot] = found->second;
        return found->second;
    }

    // The scratch stack holds the root cell alone; it goes last. Key names move out of the
    // parser's buffer into the document. Capacity reserved beyond what was used is left alone:
    // those pages were never touched, and shrinking would copy the whole document.
    void finish() {
        arena_.cells_.push_back(scratch_.back());
        arena_.keyNames_.reserve(names_.size());
        for (auto name : names_) arena_.keyNames_.emplace_back(name);
        arena_.keyIds_.reserve(names_.size());
        for (std::uint32_t k = 0; k < arena_.keyNames_.size(); ++k) arena_.keyIds_.emplace(arena_.keyNames_[k], k);
    }

    JsonArena& arena_;
    std::vector<JsonArena::Cell> scratch_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;  // views into the parser's strings
    std::vector<std::string_view> names_;
    std::vector<std::uint32_t> successors_;  // by key number + 1; slot 0 for an object's first key
    std::vector<std::uint32_t> stamps_;
    std::vector<std::uint32_t> places_;
    std::uint32_t serial_ = 0;
};

JsonArenaPtr decodeJsonArena(simdjson::dom::element root, std::size_t valueBound, std::size_t textBound) {
    auto arena = std::make_shared<JsonArena>();
    ArenaBuilder(*arena, valueBound, textBound).build(root);
    return arena;
}

JsonData openArenaCell(const JsonArenaPtr& arena, std::uint32_t index) {
    const auto& cell = arena->cell(index);
    if (cell.kind == JsonArena::kObject) return std::make_shared<ArenaMap>(arena, index);
    if (cell.kind == JsonArena::kArray) return std::make_shared<ArenaList>(arena, index);
    return arena->scalar(cell);
}

namespace {

// Objects up to this size are searched member by member; larger ones get a key index.
constexpr std::uint32_t kScannedMembers = 16;

// The child at a position of a container: scalars are made afresh, containers once per view, so
// that a reader that changes a child sees the change through the parent.
JsonData childAt(const JsonArenaPtr& arena, std::vector<JsonData>& children, const JsonArena::Range& range,
                 std::uint32_t position) {
    const auto index = range.begin + position;
    const auto& cell = arena->cell(index);
    if (cell.kind != JsonArena::kObject && cell.kind != JsonArena::kArray) return arena->scalar(cell);
    if (children.empty()) children.resize(range.count);
    auto& child = children[position];
    if (child.isNull()) child = openArenaCell(arena, index);
    return child;
}

}  // namespace

std::optional<std::uint32_t> ArenaMap::find(std::string_view key) {
    const auto number = arena_->keyOf(key);
    if (number == JsonArena::kNoKey) return std::nullopt;
    const auto range = arena_->cell(index_).range;
    if (range.count > kScannedMembers) {
        if (positions_.empty()) {
            positions_.reserve(range.count);
            for (std::uint32_t p = 0; p < range.count; ++p) positions_.emplace(arena_->cell(range.begin + p).key, p);
        }
        const auto found = positions_.find(number);
        if (found == positions_.end()) return std::nullopt;
        return found->second;
    }
    for (std::uint32_t p = 0; p < range.count; ++p) {
        if (arena_->cell(range.begin + p).key == number) return p;
    }
    return std::nullopt;
}

JsonData ArenaMap::member(std::uint32_t position) {
    return childAt(arena_, children_, arena_->cell(index_).range, position);
}

JsonData ArenaMap::get(std::string_view key) {
    if (materialised_) {
        const auto* found = materialised_->find(key);
        return found ? *found : JsonData();
    }
    const auto position = find(key);
    return position ? member(*position) : JsonData();
}

bool ArenaMap::containsKey(std::string_view key) {
    if (materialised_) return materialised_->find(key) != nullptr;
    return find(key).has_value();
}

std::size_t ArenaMap::length() { return materialised_ ? materialised_->size() : arena_->cell(index_).range.count; }

const std::string& ArenaMap::keyAt(std::size_t position) {
    if (materialised_) return materialised_->keyAt(position);
    const auto range = arena_->cell(index_).range;
    if (position >= range.count) throw std::out_of_range("Index out of range");
    return arena_->keyName(arena_->cell(range.begin + static_cast<std::uint32_t>(position)).key);
}

void ArenaMap::materialise() {
    if (materialised_) return;
    OrderedEntries entries;
    const auto range = arena_->cell(index_).range;
    for (std::uint32_t p = 0; p < range.count; ++p)
        entries.put(arena_->keyName(arena_->cell(range.begin + p).key), member(p));
    materialised_ = std::move(entries);
    children_.clear();
    positions_.clear();
}

void ArenaMap::set(const std::string& key, JsonData value) {
    const bool existed = containsKey(key);
    materialise();
    materialised_->put(key, std::move(value));
    if (!existed) ++changes_;
}

JsonData ArenaMap::remove(std::string_view key) {
    if (!containsKey(key)) return {};
    materialise();
    ++changes_;
    return *materialised_->erase(key);
}

void ArenaMap::clear() {
    if (length() == 0) return;
    materialised_ = OrderedEntries();
    children_.clear();
    positions_.clear();
    ++changes_;
}

std::size_t ArenaList::length() { return materialised_ ? materialised_->size() : arena_->cell(index_).range.count; }

JsonData ArenaList::at(std::size_t index) {
    if (index >= length()) throw std::out_of_range("Index out of range");
    if (materialised_) return (*materialised_)[index];
    return childAt(arena_, children_, arena_->cell(index_).range, static_cast<std::uint32_t>(index));
}

void ArenaList::materialise() {
    if (materialised_) return;
    std::vector<JsonData> values;
    const auto count = arena_->cell(index_).range.count;
    values.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) values.push_back(at(i));
    materialised_ = std::move(values);
    children_.clear();
}

void ArenaList::set(std::size_t index, JsonData value) {
    if (index >= length()) throw std::out_of_range("Index out of range");
    materialise();
    (*materialised_)[index] = std::move(value);
}

void ArenaList::setLength(std::int64_t length) {
    if (length < 0) throw std::out_of_range("Value not in range");
    const auto n = static_cast<std::size_t>(length);
    if (n == this->length()) return;
    if (n == 0) {
        materialised_ = std::vector<JsonData>();
        children_.clear();
        return;
    }
    materialise();
    materialised_->resize(n);
}

}  // namespace norvek::catalog

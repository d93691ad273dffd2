#include "core/catalog_transport/json_arena.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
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

namespace {

constexpr std::size_t kMappedBlock = std::size_t{4} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Mapped blocks of freed documents, kept for the next large document: fresh pages must be
// faulted in and zeroed, which costs more than the decoding itself. Bounded in count and bytes,
// so at most a few documents' worth stays resident, as the parser's own buffers do.
class BlockPool {
public:
    static BlockPool& instance() {
        static BlockPool pool;
        return pool;
    }

    // A kept block of at least `bytes` (the smallest that fits), or null.
    std::pair<char*, std::size_t> take(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        std::size_t best = kept_.size();
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            if (kept_[i].second >= bytes && (best == kept_.size() || kept_[i].second < kept_[best].second)) best = i;
        }
        if (best == kept_.size()) return {nullptr, 0};
        const auto block = kept_[best];
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(best));
        keptBytes_ -= block.second;
        return block;
    }

    // Keeps the block, or gives it back to the system when the pool is full.
    void give(char* data, std::size_t bytes) {
        {
            std::lock_guard lock(mutex_);
            if (kept_.size() < kMaxBlocks && keptBytes_ + bytes <= kMaxBytes) {
                kept_.emplace_back(data, bytes);
                keptBytes_ += bytes;
                return;
            }
        }
        munmap(data, bytes);
    }

private:
    static constexpr std::size_t kMaxBlocks = 4;
    static constexpr std::size_t kMaxBytes = std::size_t{512} << 20;  // address space; only used pages are resident

    std::mutex mutex_;
    std::vector<std::pair<char*, std::size_t>> kept_;
    std::size_t keptBytes_ = 0;
};

}  // namespace

JsonArena::Block::Block(std::size_t bytes) : bytes_(bytes) {
    if (bytes == 0) return;
    if (bytes < kMappedBlock) {
        data_ = static_cast<char*>(std::malloc(bytes));
        if (!data_) throw std::bad_alloc();
        return;
    }
    mapped_ = true;
    if (auto [kept, keptBytes] = BlockPool::instance().take(bytes); kept) {
        data_ = kept;
        bytes_ = keptBytes;
        return;
    }
    bytes_ = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* at = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    madvise(at, bytes_, MADV_HUGEPAGE);  // advice only: without huge pages it still works
    data_ = static_cast<char*>(at);
}

JsonArena::Block& JsonArena::Block::operator=(Block&& other) noexcept {
    if (this != &other) {
        this->~Block();
        new (this) Block(std::move(other));
    }
    return *this;
}

JsonArena::Block::~Block() {
    if (!data_) return;
    if (mapped_)
        BlockPool::instance().give(data_, bytes_);
    else
        std::free(data_);
}

std::size_t JsonArena::footprint() const {
    std::size_t bytes = cellCount_ * sizeof(Cell) + charCount_;
    for (const auto& name : keyNames_) bytes += sizeof name + name.capacity();
    return bytes + keyIds_.size() * (sizeof(std::string_view) + 2 * sizeof(void*));
}

// Reads simdjson's tape (its flat record of the parsed document: one or two 64-bit entries per
// value, a type letter in the top byte) in one pass, without recursion. The cells of a container
// are gathered on a scratch stack while it is open; when it closes they move to the document as
// one range, so every range is contiguous and the root cell comes last.
class ArenaBuilder {
public:
    ArenaBuilder(JsonArena& arena, const simdjson::dom::document& document, std::size_t textBound)
        : arena_(arena), tape_(document.tape.get()), strings_(document.string_buf.get()) {
        tapeEnd_ = static_cast<std::size_t>(tape_[0] & kPayload);
        // Every value takes at least one tape entry. Untouched room costs address space, not memory.
        cellCapacity_ = tapeEnd_;
        charCapacity_ = textBound;
        arena_.cells_.block = JsonArena::Block(cellCapacity_ * sizeof(JsonArena::Cell));
        arena_.chars_.block = JsonArena::Block(charCapacity_);
        cells_ = arena_.cells_.data();
        chars_ = arena_.chars_.data();
        successors_.push_back(JsonArena::kNoKey);
    }

    void build() {
        // The first entry points just past the closing root entry.
        for (std::size_t i = 1; i + 1 < tapeEnd_; ++i) {
            const auto entry = tape_[i];
            JsonArena::Cell cell{};
            switch (static_cast<char>(entry >> 56)) {
            case '{':
            case '[':
                frames_.push_back({static_cast<std::uint32_t>(scratch_.size()), nextKey(), (entry >> 56) == '{'});
                continue;
            case '}':
            case ']': close(); continue;
            case '"': {
                const auto text = stringAt(entry);
                if (!frames_.empty() && frames_.back().object && frames_.back().pendingKey == JsonArena::kNoKey) {
                    auto& frame = frames_.back();
                    frame.pendingKey = keyOf(text, frame.lastKey);
                    frame.lastKey = frame.pendingKey;
                    continue;
                }
                if (text.size() > charCapacity_ - charCount_) overflow();
                cell.kind = JsonArena::kString;
                cell.range = {static_cast<std::uint32_t>(charCount_), static_cast<std::uint32_t>(text.size())};
                if (!text.empty()) std::memcpy(chars_ + charCount_, text.data(), text.size());
                charCount_ += text.size();
                break;
            }
            case 'l':
                cell.kind = JsonArena::kInt;
                std::memcpy(&cell.integer, &tape_[++i], sizeof cell.integer);
                break;
            case 'u': {  // past the signed range: read as a double
                std::uint64_t value;
                std::memcpy(&value, &tape_[++i], sizeof value);
                cell.kind = JsonArena::kDouble;
                cell.real = static_cast<double>(value);
                break;
            }
            case 'd':
                cell.kind = JsonArena::kDouble;
                std::memcpy(&cell.real, &tape_[++i], sizeof cell.real);
                break;
            case 't': cell.kind = JsonArena::kTrue; break;
            case 'f': cell.kind = JsonArena::kFalse; break;
            case 'n': cell.kind = JsonArena::kNull; break;
            default: overflow();
            }
            cell.key = nextKey();
            scratch_.push_back(cell);
        }
        finish();
    }

private:
    static constexpr std::uint64_t kPayload = (std::uint64_t{1} << 56) - 1;

    struct Frame {
        std::uint32_t start;  // the container's first cell on the scratch stack
        std::uint32_t ownKey;
        bool object;
        std::uint32_t pendingKey = JsonArena::kNoKey;  // read, its value not yet
        std::uint32_t lastKey = JsonArena::kNoKey;
    };

    std::string_view stringAt(std::uint64_t entry) const {
        const auto* at = strings_ + (entry & kPayload);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }

    // The key of the value about to be added: the pending key inside an object, none elsewhere.
    std::uint32_t nextKey() {
        if (frames_.empty() || !frames_.back().object) return JsonArena::kNoKey;
        const auto key = frames_.back().pendingKey;
        frames_.back().pendingKey = JsonArena::kNoKey;
        return key;
    }

    void close() {
        const auto frame = frames_.back();
        frames_.pop_back();
        const auto begin = static_cast<std::uint32_t>(cellCount_);
        std::uint32_t count = static_cast<std::uint32_t>(scratch_.size()) - frame.start;
        if (count >= cellCapacity_ - cellCount_) overflow();  // one more cell for the root at the end
        if (frame.object && hasRepeatedKey(frame.start)) {
            count = keepLastOfRepeatedKeys(frame.start);
        } else {
            if (count) std::memcpy(cells_ + cellCount_, scratch_.data() + frame.start, count * sizeof(JsonArena::Cell));
            cellCount_ += count;
        }
        scratch_.resize(frame.start);
        JsonArena::Cell cell{};
        cell.kind = frame.object ? JsonArena::kObject : JsonArena::kArray;
        cell.key = frame.ownKey;
        cell.range = {begin, count};
        scratch_.push_back(cell);
    }

    // The bounds come from the parser's own count of the document, and the tape holds nothing
    // else; anything past them is a fault here.
    [[noreturn]] static void overflow() { throw std::logic_error("JSON arena does not match the parsed tape"); }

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
        const auto begin = cellCount_;
        for (auto i = start; i < scratch_.size(); ++i) {
            const auto key = scratch_[i].key;
            if (stamps_[key] == serial_) {
                cells_[places_[key]] = scratch_[i];
                continue;
            }
            stamps_[key] = serial_;
            places_[key] = static_cast<std::uint32_t>(cellCount_);
            cells_[cellCount_++] = scratch_[i];
        }
        return static_cast<std::uint32_t>(cellCount_ - begin);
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
    // parser's buffer into the document.
    void finish() {
        if (scratch_.size() != 1 || !frames_.empty() || cellCount_ >= cellCapacity_) overflow();
        cells_[cellCount_++] = scratch_.back();
        arena_.cellCount_ = cellCount_;
        arena_.charCount_ = charCount_;
        arena_.keyNames_.reserve(names_.size());
        for (auto name : names_) arena_.keyNames_.emplace_back(name);
        arena_.keyIds_.reserve(names_.size());
        for (std::uint32_t k = 0; k < arena_.keyNames_.size(); ++k) arena_.keyIds_.emplace(arena_.keyNames_[k], k);
    }

    JsonArena& arena_;
    const std::uint64_t* tape_;
    const std::uint8_t* strings_;
    std::size_t tapeEnd_ = 0;
    JsonArena::Cell* cells_;
    std::size_t cellCount_ = 0;
    std::size_t cellCapacity_;
    char* chars_;
    std::size_t charCount_ = 0;
    std::size_t charCapacity_;
    std::vector<JsonArena::Cell> scratch_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;  // views into the parser's strings
    std::vector<std::string_view> names_;
    std::vector<std::uint32_t> successors_;  // by key number + 1; slot 0 for an object's first key
    std::vector<std::uint32_t> stamps_;
    std::vector<std::uint32_t> places_;
    std::uint32_t serial_ = 0;
};

JsonArenaPtr decodeJsonArena(const simdjson::dom::document& document, std::size_t textBound) {
    auto arena = std::make_shared<JsonArena>();
    ArenaBuilder(*arena, document, textBound).build();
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

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

// A decoded JSON document held flat: one cell per value, the members of each object and the
// elements of each array side by side as a range of cells, every text in one character buffer,
// and each object key stored once per document under a small number. The whole document is a
// handful of allocations and is freed at once. Immutable after decoding; readers see it through
// ArenaMap and ArenaList views, created when reached and copied only when changed.
class JsonArena {
public:
    enum Kind : std::uint8_t { kNull, kFalse, kTrue, kInt, kDouble, kString, kArray, kObject };

    struct Range {
        std::uint32_t begin;
        std::uint32_t count;
    };
    struct Cell {
        Kind kind;
        std::uint32_t key;  // the member's key number, inside an object
        union {
            std::int64_t integer;
            double real;
            Range range;  // characters of a text, or cells of an array or object
        };
    };
    static_assert(sizeof(Cell) == 16);

    static constexpr std::uint32_t kNoKey = 0xFFFFFFFF;

    JsonArena() = default;
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    const Cell& cell(std::uint32_t index) const { return cells_.data()[index]; }
    std::uint32_t root() const { return static_cast<std::uint32_t>(cellCount_ - 1); }
    std::string_view text(const Cell& cell) const { return {chars_.data() + cell.range.begin, cell.range.count}; }
    const std::string& keyName(std::uint32_t key) const { return keyNames_[key]; }
    // The key's number, or kNoKey when no object of the document has it.
    std::uint32_t keyOf(std::string_view name) const;
    // A scalar cell as a value.
    JsonData scalar(const Cell& cell) const;

    std::size_t cellCount() const { return cellCount_; }
    // Bytes held by the document.
    std::size_t footprint() const;

    // Memory of a known upper size taken once and never grown. Large blocks are mapped directly
    // and asked for huge pages: touching fresh memory page by page costs more than decoding it.
    class Block {
    public:
        Block() = default;
        explicit Block(std::size_t bytes);
        Block(Block&& other) noexcept : data_(other.data_), bytes_(other.bytes_), mapped_(other.mapped_) {
            other.data_ = nullptr;
            other.bytes_ = 0;
        }
        Block& operator=(Block&& other) noexcept;
        ~Block();
        char* data() const { return data_; }
        std::size_t bytes() const { return bytes_; }

    private:
        char* data_ = nullptr;
        std::size_t bytes_ = 0;
        bool mapped_ = false;
    };

private:
    friend class ArenaBuilder;

    template <class T>
    struct Typed {
        Block block;
        const T* data() const { return reinterpret_cast<const T*>(block.data()); }
        T* data() { return reinterpret_cast<T*>(block.data()); }
    };

    Typed<Cell> cells_;
    std::size_t cellCount_ = 0;
    Typed<char> chars_;
    std::size_t charCount_ = 0;
    std::vector<std::string> keyNames_;
    std::unordered_map<std::string_view, std::uint32_t> keyIds_;
};

using JsonArenaPtr = std::shared_ptr<const JsonArena>;

// The value at a cell: the scalar itself, or a new view of the container.
JsonData openArenaCell(const JsonArenaPtr& arena, std::uint32_t index);

class ArenaMap final : public JsonMap, public std::enable_shared_from_this<ArenaMap> {
public:
    ArenaMap(JsonArenaPtr arena, std::uint32_t index) : arena_(std::move(arena)), index_(index) {}

    JsonData get(std::string_view key) override;
    void set(const std::string& key, JsonData value) override;
    bool containsKey(std::string_view key) override;
    JsonData remove(std::string_view key) override;
    void clear() override;
    std::size_t length() override;
    const std::string& keyAt(std::size_t position) override;
    std::size_t changeCount() override { return changes_; }

private:
    // Position of the member among the object's cells, or none.
    std::optional<std::uint32_t> find(std::string_view key);
    JsonData member(std::uint32_t position);
    void materialise();

    JsonArenaPtr arena_;
    std::uint32_t index_;
    std::unordered_map<std::uint32_t, std::uint32_t> positions_;  // key number to position, for large objects
    std::vector<JsonData> children_;                              // views handed out, by position
    std::optional<OrderedEntries> materialised_;
    std::size_t changes_ = 0;
};

class ArenaList final : public JsonList {
public:
    ArenaList(JsonArenaPtr arena, std::uint32_t index) : arena_(std::move(arena)), index_(index) {}

    JsonData at(std::size_t index) override;
    void set(std::size_t index, JsonData value) override;
    std::size_t length() override;
    void setLength(std::int64_t length) override;

private:
    void materialise();

    JsonArenaPtr arena_;
    std::uint32_t index_;
    std::vector<JsonData> children_;  // views handed out, by position
    std::optional<std::vector<JsonData>> materialised_;
};

}  // namespace norvek::catalog

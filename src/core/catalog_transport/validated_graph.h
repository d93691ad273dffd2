#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/json_text.h"

namespace simdjson::dom {
class element;
}

namespace norvek::catalog {

inline constexpr std::string_view kJsonDagFormat = "norvek-json-dag";
inline constexpr std::size_t kMaxGraphNodes = 1'000'000;
inline constexpr std::uint64_t kMaxExpandedValues = 12'000'000;
inline constexpr std::uint64_t kMaxExpandedBytes = 1ull << 30;
inline constexpr int kMaxGraphDepth = 128;

// A JSON-DAG document that passed every check: nodes in document order, each referring only
// to earlier ones, the root last. Immutable and cheap to copy; workers get it by copy.
class ValidatedGraph {
public:
    enum Tag : std::uint8_t { kScalar = 0, kArray = 1, kObject = 2 };

    std::uint32_t nodeCount() const { return static_cast<std::uint32_t>(data_->nodes.size()); }
    std::uint32_t root() const { return nodeCount() - 1; }
    Tag tag(std::uint32_t node) const { return static_cast<Tag>(data_->nodes[node].tag); }
    // The value of a scalar node.
    const JsonData& scalar(std::uint32_t node) const { return data_->scalars[data_->nodes[node].begin]; }
    // The references of a container node: elements, or key and value pairs.
    std::span<const std::uint32_t> references(std::uint32_t node) const {
        const auto& n = data_->nodes[node];
        return {data_->refs.data() + n.begin, n.count};
    }
    // Elements of the node as written, the tag included.
    std::size_t nodeLength(std::uint32_t node) const {
        return data_->nodes[node].tag == kScalar ? 2 : data_->nodes[node].count + 1;
    }
    // Graphs are told apart by identity, not content.
    const void* identity() const { return data_.get(); }

    struct Node {
        std::uint8_t tag;
        std::uint32_t begin;  // first reference, or the scalar's slot
        std::uint32_t count;  // number of references
    };
    struct Data {
        std::vector<Node> nodes;
        std::vector<std::uint32_t> refs;
        std::vector<JsonData> scalars;
    };

private:
    friend class GraphChecker;
    explicit ValidatedGraph(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    std::shared_ptr<const Data> data_;
};

// Checks a decoded JSON-DAG document and copies its nodes; throws core::FormatError with one of
// the short messages ("envelope", "root/nodes", "node", ... "unreachable"). No side effects.
ValidatedGraph validateGraph(const simdjson::dom::element& document);
ValidatedGraph validateGraph(const JsonData& document);
// Parses the text with simdjson first; a text that is not JSON throws FormatError("Invalid JSON.").
ValidatedGraph validateGraphText(JsonText jsonText);

// Checks nodes already in memory (the encoder's output) exactly as a document's.
ValidatedGraph validateGraphNodes(ValidatedGraph::Data data);

}  // namespace norvek::catalog

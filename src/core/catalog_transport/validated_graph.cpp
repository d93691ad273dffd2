#include "core/catalog_transport/validated_graph.h"

#include <cmath>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/catalog_transport/simdjson_reading.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

[[noreturn]] void fail(const char* message) { throw core::FormatError(message); }

// Asks for huge pages on the reserved room of a large array: faulting fresh memory in page by
// page costs more than the check itself. Advice only; the 2 MiB-aligned inside of the room is
// all that can take them.
template <class T>
void adviseHugePages(const std::vector<T>& values) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const auto end = begin + values.capacity() * sizeof(T);
    const auto first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const auto last = end & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

// Records each node as a reader hands it over and checks it at once, so that the first fault
// in document order is the one reported. Keeps three figures per node of its expanded tree.
class GraphChecker {
public:
    explicit GraphChecker(std::size_t expectedNodes) {
        data_.nodes.reserve(expectedNodes);
        // Nodes hold two to three references on average; room never touched costs no memory.
        data_.refs.reserve(4 * expectedNodes);
        data_.scalars.reserve(expectedNodes);
        figures_.reserve(expectedNodes);
        adviseHugePages(data_.nodes);
        adviseHugePages(data_.refs);
        adviseHugePages(data_.scalars);
        adviseHugePages(figures_);
    }
    explicit GraphChecker(ValidatedGraph::Data data) : data_(std::move(data)) {}

    void addScalar(JsonData value) {
        if (value.isMap() || value.isList()) fail("scalar");
        if (value.isDouble() && !std::isfinite(std::get<double>(value.variant()))) fail("nonfinite");
        std::uint64_t estimate = 32;
        if (value.isString()) {
            estimate = 6 * static_cast<std::uint64_t>(utf16Length(value.asString())) + 2;
            if (estimate > kMaxExpandedBytes) fail("scalar bytes");
        }
        data_.nodes.push_back({ValidatedGraph::kScalar, static_cast<std::uint32_t>(data_.scalars.size()), 0});
        const bool text = value.isString();
        data_.scalars.push_back(std::move(value));
        record(1, 1, estimate, text);
    }

    // tag is 1 or 2; an object with a dangling key is refused by the reader before this.
    void beginContainer(std::uint8_t tag) {
        tag_ = tag;
        current_ = static_cast<std::uint32_t>(data_.nodes.size());
        begin_ = static_cast<std::uint32_t>(data_.refs.size());
        position_ = 0;
        depthNow_ = 1;
        valuesNow_ = 1;
        bytesNow_ = 2;
        ++object_;
    }

    // reference is empty when the element was not an integer.
    void addReference(std::optional<std::int64_t> reference) {
        ++position_;
        if (!reference || *reference < 0 || *reference >= current_) fail("reference");
        const auto r = static_cast<std::uint32_t>(*reference);
        if (tag_ == ValidatedGraph::kObject && position_ % 2 == 1) {
            if (!figures_[r].text) fail("key");
            auto& seen = keySeen_[keyNumber(r)];
            if (seen == object_) fail("key");
            seen = object_;
        }
        accumulate(r);
        data_.refs.push_back(r);
    }

    void endContainer() {
        data_.nodes.push_back({tag_, begin_, static_cast<std::uint32_t>(data_.refs.size() - begin_)});
        record(depthNow_, valuesNow_, bytesNow_, false);
    }

    // Re-checks nodes already held in memory (figures, keys and references).
    void checkHeldNodes() {
        const auto nodes = std::move(data_.nodes);
        const auto refs = std::move(data_.refs);
        auto scalars = std::move(data_.scalars);
        data_ = {};
        data_.nodes.reserve(nodes.size());
        data_.refs.reserve(refs.size());
        data_.scalars.reserve(scalars.size());
        figures_.reserve(nodes.size());
        for (const auto& node : nodes) {
            if (node.tag == ValidatedGraph::kScalar) {
                addScalar(std::move(scalars[node.begin]));
                continue;
            }
            if (node.tag == ValidatedGraph::kObject && node.count % 2 == 1) fail("object arity");
            beginContainer(node.tag);
            for (std::uint32_t j = 0; j < node.count; ++j) addReference(refs[node.begin + j]);
            endContainer();
        }
    }

    ValidatedGraph finish() {
        const auto count = data_.nodes.size();
        std::vector<bool> reached(count, false);
        std::vector<std::uint32_t> stack{static_cast<std::uint32_t>(count - 1)};
        reached[count - 1] = true;
        while (!stack.empty()) {
            const auto n = stack.back();
            stack.pop_back();
            const auto& node = data_.nodes[n];
            if (node.tag == ValidatedGraph::kScalar) continue;
            for (std::uint32_t j = 0; j < node.count; ++j) {
                const auto r = data_.refs[node.begin + j];
                if (!reached[r]) {
                    reached[r] = true;
                    stack.push_back(r);
                }
            }
        }
        for (bool r : reached) {
            if (!r) fail("unreachable");
        }
        data_.refs.shrink_to_fit();
        return ValidatedGraph(std::make_shared<const ValidatedGraph::Data>(std::move(data_)));
    }

private:
    void accumulate(std::uint32_t child) {
        const auto& figures = figures_[child];
        const auto n = figures.values;
        const auto b = figures.bytes;
        if (valuesNow_ + n > kMaxExpandedValues || bytesNow_ + b + 1 > kMaxExpandedBytes) fail("expansion limit");
        depthNow_ = std::max<int>(depthNow_, figures.depth + 1);
        valuesNow_ += n;
        bytesNow_ += b + 1;
    }

    void record(int depth, std::uint64_t values, std::uint64_t bytes, bool text) {
        if (depth > kMaxGraphDepth) fail("depth");
        figures_.push_back({values, bytes, kNoKeyNumber, static_cast<std::uint8_t>(depth), text});
    }

    static constexpr std::uint32_t kNoKeyNumber = 0xFFFFFFFF;

    // What the check keeps of each node, side by side so that a reference costs one memory access:
    // its expanded size, whether it is a text scalar, and its number as a key once used as one.
    struct Figures {
        std::uint64_t values;
        std::uint64_t bytes;
        std::uint32_t keyNumber;
        std::uint8_t depth;
        bool text;
    };

    ValidatedGraph::Data data_;
    std::vector<Figures> figures_;
    // Key strings numbered once per document, so that checking an object's keys for a repeat
    // takes no allocation; per number the last object seen with it.
    std::uint32_t keyNumber(std::uint32_t node) {
        auto& number = figures_[node].keyNumber;
        if (number == kNoKeyNumber) {
            const auto& text = data_.scalars[data_.nodes[node].begin].asString();
            number = keyNumbers_.try_emplace(text, static_cast<std::uint32_t>(keyNumbers_.size())).first->second;
            if (number >= keySeen_.size()) keySeen_.push_back(0);
        }
        return number;
    }
    std::unordered_map<std::string, std::uint32_t> keyNumbers_;
    std::vector<std::uint32_t> keySeen_;
    std::uint32_t object_ = 0;
    std::uint8_t tag_ = 0;
    std::uint32_t current_ = 0;
    std::uint32_t begin_ = 0;
    std::uint32_t position_ = 0;
    int depthNow_ = 0;
    std::uint64_t valuesNow_ = 0;
    std::uint64_t bytesNow_ = 0;
};

namespace {

std::optional<std::int64_t> integerOf(simdjson::dom::element e) {
    if (e.type() != simdjson::dom::element_type::INT64) return std::nullopt;
    return e.get_int64().value_unsafe();
}

std::optional<std::int64_t> integerOf(const JsonData& d) {
    if (!d.isInt()) return std::nullopt;
    return d.asInt();
}

}  // namespace

ValidatedGraph validateGraph(const simdjson::dom::element& document) {
    using simdjson::dom::element_type;
    if (document.type() != element_type::OBJECT) fail("envelope");
    auto object = simdjson::dom::object(document);
    if (object.size() != 4) fail("envelope");
    simdjson::dom::element format, version, root, nodes;
    bool hasFormat = !object["format"].get(format), hasVersion = !object["version"].get(version);
    bool hasRoot = !object["root"].get(root), hasNodes = !object["nodes"].get(nodes);
    if (!hasFormat || format.type() != element_type::STRING || format.get_string().value_unsafe() != kJsonDagFormat)
        fail("envelope");
    if (!hasVersion || integerOf(version) != 1 || !hasRoot || !hasNodes) fail("envelope");

    if (nodes.type() != element_type::ARRAY) fail("root/nodes");
    auto list = simdjson::dom::array(nodes);
    const auto count = list.size();  // simdjson saturates at 0xFFFFFF; count again when large
    std::size_t nodeCount = 0;
    if (count < 0xFFFFFF) {
        nodeCount = count;
    } else {
        for ([[maybe_unused]] auto n : list) ++nodeCount;
    }
    const auto rootIndex = integerOf(root);
    if (nodeCount == 0 || nodeCount > kMaxGraphNodes || !rootIndex ||
        static_cast<std::int64_t>(nodeCount) != *rootIndex + 1)
        fail("root/nodes");

    GraphChecker checker(nodeCount);
    for (auto node : list) {
        if (node.type() != element_type::ARRAY) fail("node");
        auto elements = simdjson::dom::array(node);
        auto it = elements.begin();
        if (it == elements.end()) fail("node");
        const auto tag = integerOf(*it);
        if (!tag) fail("node");
        std::size_t length = elements.size();
        if (length >= 0xFFFFFF) {  // simdjson saturates the count of very long arrays
            length = 0;
            for ([[maybe_unused]] auto e : elements) ++length;
        }
        if (*tag == 0) {
            if (length != 2) fail("scalar arity");
            ++it;
            const auto value = *it;
            if (value.type() == element_type::ARRAY || value.type() == element_type::OBJECT) fail("scalar");
            checker.addScalar(scalarOf(value));
            continue;
        }
        if (*tag != 1 && *tag != 2) fail("tag");
        if (*tag == 2 && length % 2 == 0) fail("object arity");
        checker.beginContainer(static_cast<std::uint8_t>(*tag));
        for (++it; it != elements.end(); ++it) checker.addReference(integerOf(*it));
        checker.endContainer();
    }
    return checker.finish();
}

ValidatedGraph validateGraph(const JsonData& document) {
    if (!document.isMap()) fail("envelope");
    auto& object = *document.asMap();
    if (object.length() != 4 || !object.containsKey("format") || !object.containsKey("version")) fail("envelope");
    const auto format = object.get("format");
    if (!format.isString() || format.asString() != kJsonDagFormat) fail("envelope");
    if (integerOf(object.get("version")) != 1 || !object.containsKey("root") || !object.containsKey("nodes"))
        fail("envelope");

    const auto nodes = object.get("nodes");
    if (!nodes.isList()) fail("root/nodes");
    auto& list = *nodes.asList();
    const auto nodeCount = list.length();
    const auto rootIndex = integerOf(object.get("root"));
    if (nodeCount == 0 || nodeCount > kMaxGraphNodes || !rootIndex ||
        static_cast<std::int64_t>(nodeCount) != *rootIndex + 1)
        fail("root/nodes");

    GraphChecker checker(nodeCount);
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const auto node = list.at(i);
        if (!node.isList()) fail("node");
        auto& elements = *node.asList();
        const auto length = elements.length();
        if (length == 0) fail("node");
        const auto tag = integerOf(elements.at(0));
        if (!tag) fail("node");
        if (*tag == 0) {
            if (length != 2) fail("scalar arity");
            checker.addScalar(elements.at(1));
            continue;
        }
        if (*tag != 1 && *tag != 2) fail("tag");
        if (*tag == 2 && length % 2 == 0) fail("object arity");
        checker.beginContainer(static_cast<std::uint8_t>(*tag));
        for (std::size_t j = 1; j < length; ++j) checker.addReference(integerOf(elements.at(j)));
        checker.endContainer();
    }
    return checker.finish();
}

ValidatedGraph validateGraphText(JsonText jsonText) { return validateGraph(parseJsonText(jsonText)); }

ValidatedGraph validateGraphNodes(ValidatedGraph::Data data) {
    const auto count = data.nodes.size();
    if (count == 0 || count > kMaxGraphNodes) fail("root/nodes");
    GraphChecker checker(std::move(data));
    checker.checkHeldNodes();
    return checker.finish();
}

}  // namespace norvek::catalog

#include "core/catalog_transport/graph_encoder.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "core/catalog_transport/lazy_graph.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

constexpr std::uint64_t kWorkLimit = 12'000'000;

[[noreturn]] void fail(const char* message) { throw core::FormatError(message); }

class Encoder {
public:
    std::uint32_t visit(const JsonData& value, int depth) {
        if (++work_ > kWorkLimit) fail("constructed value work limit");
        if (depth > kMaxGraphDepth) fail("depth");
        if (value.isMap()) {
            if (auto* view = dynamic_cast<LazyMap*>(value.asMap().get()); view && !view->isDirty())
                return copy(view->graph(), view->node());
        } else if (value.isList()) {
            if (auto* view = dynamic_cast<LazyList*>(value.asList().get()); view && !view->isDirty())
                return copy(view->graph(), view->node());
        } else {
            if (value.isDouble() && !std::isfinite(std::get<double>(value.variant()))) fail("nonfinite");
            return internScalar(value);
        }

        const void* identity = value.isMap() ? static_cast<const void*>(value.asMap().get())
                                             : static_cast<const void*>(value.asList().get());
        if (auto done = finished_.find(identity); done != finished_.end()) return done->second;
        if (!visiting_.insert(identity).second) fail("cycle");

        std::vector<std::uint32_t> refs;
        std::uint8_t tag;
        if (value.isList()) {
            tag = ValidatedGraph::kArray;
            auto& list = *value.asList();
            const auto n = list.length();
            if (n > kWorkLimit - work_) fail("constructed list work limit");
            refs.reserve(n);
            for (std::size_t i = 0; i < n; ++i) refs.push_back(visit(list.at(i), depth + 1));
        } else {
            tag = ValidatedGraph::kObject;
            auto& map = *value.asMap();
            const auto n = map.length();
            if (2 * n > kWorkLimit - work_) fail("constructed map work limit");
            refs.reserve(2 * n);
            for (const auto& key : map.keyList()) {
                if (++work_ > kWorkLimit) fail("constructed key work limit");
                refs.push_back(internScalar(JsonData(key)));
                refs.push_back(visit(map.get(key), depth + 1));
            }
        }
        visiting_.erase(identity);
        const auto index = internContainer(tag, refs);
        finished_.emplace(identity, index);
        return index;
    }

    ValidatedGraph::Data take() { return std::move(out_); }

private:
    std::uint32_t copy(const ValidatedGraph& graph, std::uint32_t node) {
        auto& memo = copies_[graph.identity()];
        if (memo.empty()) memo.assign(graph.nodeCount(), -1);
        if (memo[node] >= 0) return static_cast<std::uint32_t>(memo[node]);
        std::uint32_t index;
        if (graph.tag(node) == ValidatedGraph::kScalar) {
            index = internScalar(graph.scalar(node));
        } else {
            std::vector<std::uint32_t> refs;
            refs.reserve(graph.references(node).size());
            for (auto r : graph.references(node)) refs.push_back(copy(graph, r));
            index = internContainer(graph.tag(node), refs);
        }
        copies_[graph.identity()][node] = index;
        return index;
    }

    // Interning keys stand for a node's JSON text: an integer and a fraction-written number
    // differ, doubles are equal only with equal bits.
    std::uint32_t internScalar(const JsonData& value) {
        std::string key;
        if (value.isNull()) {
            key = "n";
        } else if (value.isBool()) {
            key = value.asBool() ? "t" : "f";
        } else if (value.isInt()) {
            key = "i" + std::to_string(value.asInt());
        } else if (value.isDouble()) {
            const double d = std::get<double>(value.variant());
            char bits[sizeof d];
            std::memcpy(bits, &d, sizeof d);
            key = "d" + std::string(bits, sizeof bits);
        } else {
            key = "s" + value.asString();
        }
        return intern(std::move(key), [&] {
            out_.nodes.push_back({ValidatedGraph::kScalar, static_cast<std::uint32_t>(out_.scalars.size()), 0});
            out_.scalars.push_back(value);
        });
    }

    std::uint32_t internContainer(std::uint8_t tag, const std::vector<std::uint32_t>& refs) {
        std::string key(1, static_cast<char>('0' + tag));
        key.append(reinterpret_cast<const char*>(refs.data()), refs.size() * sizeof(std::uint32_t));
        return intern(std::move(key), [&] {
            out_.nodes.push_back(
                {tag, static_cast<std::uint32_t>(out_.refs.size()), static_cast<std::uint32_t>(refs.size())});
            out_.refs.insert(out_.refs.end(), refs.begin(), refs.end());
        });
    }

    template <class Append>
    std::uint32_t intern(std::string key, Append append) {
        if (auto found = interned_.find(key); found != interned_.end()) return found->second;
        if (out_.nodes.size() >= kMaxGraphNodes) fail("unique node limit");
        const auto index = static_cast<std::uint32_t>(out_.nodes.size());
        append();
        interned_.emplace(std::move(key), index);
        return index;
    }

    ValidatedGraph::Data out_;
    std::unordered_map<std::string, std::uint32_t> interned_;
    std::unordered_map<const void*, std::vector<std::int64_t>> copies_;
    std::unordered_set<const void*> visiting_;
    std::unordered_map<const void*, std::uint32_t> finished_;
    std::uint64_t work_ = 0;
};

}  // namespace

ValidatedGraph encodeCurrentGraph(const JsonData& value) {
    Encoder encoder;
    const auto root = encoder.visit(value, 1);
    auto data = encoder.take();
    // The root is appended last unless it was interned earlier as a shared child, which cannot
    // happen: nothing refers to the root.
    if (root + 1 != data.nodes.size()) fail("root/nodes");
    return validateGraphNodes(std::move(data));
}

}  // namespace norvek::catalog

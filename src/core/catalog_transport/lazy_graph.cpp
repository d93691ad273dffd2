#include "core/catalog_transport/lazy_graph.h"

#include <stdexcept>

namespace norvek::catalog {

struct LazyGraph::State {
    ValidatedGraph graph;
    std::unordered_map<std::uint32_t, std::unique_ptr<FieldIndex>> fieldIndexes;

    const FieldIndex& fieldIndex(std::uint32_t node) {
        auto& slot = fieldIndexes[node];
        if (!slot) {
            slot = std::make_unique<FieldIndex>();
            const auto refs = graph.references(node);
            slot->fields.reserve(refs.size() / 2);
            for (std::size_t j = 0; j + 1 < refs.size(); j += 2) {
                slot->positions.emplace(graph.scalar(refs[j]).asString(), slot->fields.size());
                slot->fields.emplace_back(refs[j], refs[j + 1]);
            }
        }
        return *slot;
    }
};

namespace {

JsonData openNode(const std::shared_ptr<LazyGraph::State>& state, std::uint32_t node, std::function<void()> onChanged) {
    switch (state->graph.tag(node)) {
    case ValidatedGraph::kScalar: return state->graph.scalar(node);
    case ValidatedGraph::kArray: return std::make_shared<LazyList>(state, node, std::move(onChanged));
    default: return std::make_shared<LazyMap>(state, node, std::move(onChanged));
    }
}

}  // namespace

LazyGraph::LazyGraph(ValidatedGraph graph) : state_(std::make_shared<State>(State{std::move(graph), {}})) {}

JsonData LazyGraph::open() const { return openNode(state_, state_->graph.root(), {}); }

const ValidatedGraph& LazyGraph::graph() const { return state_->graph; }

void DirtyView::signalChange() {
    if (dirty_) return;
    dirty_ = true;
    if (onChanged_) onChanged_();
}

std::function<void()> DirtyView::changeSignal(std::weak_ptr<DirtyView> self) {
    // Children hold a way to tell their parent, not the parent itself.
    return [self = std::move(self)] {
        if (auto parent = self.lock()) parent->signalChange();
    };
}

LazyMap::LazyMap(std::shared_ptr<LazyGraph::State> graph, std::uint32_t node, std::function<void()> onChanged)
    : DirtyView(std::move(onChanged)), graph_(std::move(graph)), node_(node) {}

const ValidatedGraph& LazyMap::graph() const { return graph_->graph; }

const LazyGraph::FieldIndex& LazyMap::fieldIndex() {
    if (!index_) index_ = &graph_->fieldIndex(node_);
    return *index_;
}

JsonData LazyMap::get(std::string_view key) {
    if (materialised_) {
        const auto* found = materialised_->find(key);
        return found ? *found : JsonData();
    }
    const auto& index = fieldIndex();
    auto position = index.positions.find(key);
    if (position == index.positions.end()) return {};
    const auto valueNode = index.fields[position->second].second;
    if (graph_->graph.tag(valueNode) == ValidatedGraph::kScalar) return graph_->graph.scalar(valueNode);
    auto child = children_.find(std::string(key));
    if (child != children_.end()) return child->second;
    auto view = openNode(graph_, valueNode, changeSignal(std::weak_ptr<DirtyView>(shared_from_this())));
    children_.emplace(std::string(key), view);
    return view;
}

bool LazyMap::containsKey(std::string_view key) {
    if (materialised_) return materialised_->find(key) != nullptr;
    return fieldIndex().positions.contains(key);
}

std::size_t LazyMap::length() { return materialised_ ? materialised_->size() : fieldIndex().fields.size(); }

const std::string& LazyMap::keyAt(std::size_t position) {
    if (materialised_) return materialised_->keyAt(position);
    return graph_->graph.scalar(fieldIndex().fields.at(position).first).asString();
}

void LazyMap::materialise() {
    if (materialised_) return;
    OrderedEntries entries;
    for (const auto& [keyNode, valueNode] : fieldIndex().fields) {
        const auto& key = graph_->graph.scalar(keyNode).asString();
        entries.put(key, get(key));
    }
    materialised_ = std::move(entries);
    children_.clear();
}

void LazyMap::set(const std::string& key, JsonData value) {
    const bool existed = containsKey(key);
    materialise();
    materialised_->put(key, std::move(value));
    signalChange();
    if (!existed) ++changes_;
}

JsonData LazyMap::remove(std::string_view key) {
    if (!containsKey(key)) return {};
    materialise();
    ++changes_;
    signalChange();
    return *materialised_->erase(key);
}

void LazyMap::clear() {
    if (length() == 0) return;
    materialised_ = OrderedEntries();
    children_.clear();
    ++changes_;
    signalChange();
}

LazyList::LazyList(std::shared_ptr<LazyGraph::State> graph, std::uint32_t node, std::function<void()> onChanged)
    : DirtyView(std::move(onChanged)), graph_(std::move(graph)), node_(node) {}

const ValidatedGraph& LazyList::graph() const { return graph_->graph; }

std::size_t LazyList::length() {
    return materialised_ ? materialised_->size() : graph_->graph.references(node_).size();
}

JsonData LazyList::at(std::size_t index) {
    if (index >= length()) throw std::out_of_range("Index out of range");
    if (materialised_) return (*materialised_)[index];
    const auto element = graph_->graph.references(node_)[index];
    if (graph_->graph.tag(element) == ValidatedGraph::kScalar) return graph_->graph.scalar(element);
    auto child = children_.find(index);
    if (child != children_.end()) return child->second;
    auto view = openNode(graph_, element, changeSignal(std::weak_ptr<DirtyView>(shared_from_this())));
    children_.emplace(index, view);
    return view;
}

void LazyList::materialise() {
    if (materialised_) return;
    std::vector<JsonData> values;
    const auto count = graph_->graph.references(node_).size();
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) values.push_back(at(i));
    materialised_ = std::move(values);
    children_.clear();
}

void LazyList::set(std::size_t index, JsonData value) {
    if (index >= length()) throw std::out_of_range("Index out of range");
    materialise();
    (*materialised_)[index] = std::move(value);
    signalChange();
}

void LazyList::setLength(std::int64_t length) {
    if (length < 0) throw std::out_of_range("Value not in range");
    const auto n = static_cast<std::size_t>(length);
    if (n == this->length()) return;
    if (n == 0) {
        materialised_ = std::vector<JsonData>();
        children_.clear();
    } else {
        materialise();
        materialised_->resize(n);
    }
    signalChange();
}

}  // namespace norvek::catalog

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// Presents a checked graph as ordinary maps and lists without expanding it: each container is
// wrapped when a reader first reaches it and copied only when somebody changes it.
// Views are not thread-safe; a worker opens its own LazyGraph over a copy of the graph.
class LazyGraph {
public:
    explicit LazyGraph(ValidatedGraph graph);

    // The root: the scalar itself, or a view of the root container.
    JsonData open() const;
    const ValidatedGraph& graph() const;

    // The field order of one object node (key node, value node), built once and cached.
    struct FieldIndex {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> fields;
        std::unordered_map<std::string_view, std::size_t> positions;
    };
    struct State;

private:
    std::shared_ptr<State> state_;
};

// Dirty flag shared by both views: set by the first change and passed up once to the parent.
class DirtyView {
public:
    bool isDirty() const { return dirty_; }

protected:
    explicit DirtyView(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {}
    void signalChange();
    std::function<void()> changeSignal(std::weak_ptr<DirtyView> self);

private:
    std::function<void()> onChanged_;
    bool dirty_ = false;
};

class LazyMap final : public JsonMap, public DirtyView, public std::enable_shared_from_this<LazyMap> {
public:
    LazyMap(std::shared_ptr<LazyGraph::State> graph, std::uint32_t node, std::function<void()> onChanged);

    JsonData get(std::string_view key) override;
    void set(const std::string& key, JsonData value) override;
    bool containsKey(std::string_view key) override;
    JsonData remove(std::string_view key) override;
    void clear() override;
    std::size_t length() override;
    const std::string& keyAt(std::size_t position) override;
    std::size_t changeCount() override { return changes_; }

    const ValidatedGraph& graph() const;
    std::uint32_t node() const { return node_; }

private:
    const LazyGraph::FieldIndex& fieldIndex();
    void materialise();

    std::shared_ptr<LazyGraph::State> graph_;
    std::uint32_t node_;
    const LazyGraph::FieldIndex* index_ = nullptr;
    std::unordered_map<std::string, JsonData> children_;
    std::optional<OrderedEntries> materialised_;
    std::size_t changes_ = 0;
};

class LazyList final : public JsonList, public DirtyView, public std::enable_shared_from_this<LazyList> {
public:
    LazyList(std::shared_ptr<LazyGraph::State> graph, std::uint32_t node, std::function<void()> onChanged);

    JsonData at(std::size_t index) override;
    void set(std::size_t index, JsonData value) override;
    std::size_t length() override;
    void setLength(std::int64_t length) override;

    const ValidatedGraph& graph() const;
    std::uint32_t node() const { return node_; }

private:
    void materialise();

    std::shared_ptr<LazyGraph::State> graph_;
    std::uint32_t node_;
    std::unordered_map<std::size_t, JsonData> children_;
    std::optional<std::vector<JsonData>> materialised_;
};

}  // namespace norvek::catalog

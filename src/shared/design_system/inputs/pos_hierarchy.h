#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace norvek::ds {

// A tree over a flat list of records that each name their parent. Bad data never makes it
// loop: duplicate keys keep the first item, a missing parent makes a root, and every item of a
// cycle (or whose ancestors run into one) becomes a root. Immutable once built.
template <class Item, class Key>
class PosHierarchy {
public:
    using KeyOf = std::function<Key(const Item&)>;
    using ParentKeyOf = std::function<std::optional<Key>(const Item&)>;

    PosHierarchy(const std::vector<Item>& items, KeyOf keyOf, ParentKeyOf parentKeyOf) {
        for (const auto& item : items) {
            Key key = keyOf(item);
            if (byKey_.contains(key)) continue;
            order_.push_back(key);
            byKey_.emplace(std::move(key), item);
        }
        for (const auto& key : order_) {
            const Item& item = byKey_.at(key);
            const std::optional<Key> parent = parentKeyOf(item);
            std::set<Key> visited{key};
            bool cycle = false;
            std::optional<Key> p = parent;
            while (p) {
                const auto found = byKey_.find(*p);
                if (found == byKey_.end()) break;
                if (visited.contains(*p)) {
                    cycle = true;
                    break;
                }
                visited.insert(*p);
                p = parentKeyOf(found->second);
            }
            if (parent && byKey_.contains(*parent) && !cycle) {
                parentOf_.emplace(key, *parent);
                children_[*parent].push_back(item);
            } else {
                roots_.push_back(item);
            }
        }
    }

    const std::vector<Item>& roots() const { return roots_; }

    std::vector<Item> children(const Key& key) const {
        const auto found = children_.find(key);
        return found == children_.end() ? std::vector<Item>{} : found->second;
    }

    // The items from the root down to `key`'s item; empty for an unknown key.
    std::vector<Item> path(const Key& key) const {
        std::vector<Item> out;
        std::optional<Key> current = key;
        while (current) {
            const auto found = byKey_.find(*current);
            if (found == byKey_.end()) break;
            out.insert(out.begin(), found->second);
            const auto parent = parentOf_.find(*current);
            current = parent == parentOf_.end() ? std::nullopt : std::optional<Key>(parent->second);
        }
        return out;
    }

    std::optional<Key> parentOf(const Key& key) const {
        const auto found = parentOf_.find(key);
        return found == parentOf_.end() ? std::nullopt : std::optional<Key>(found->second);
    }

    bool contains(const Key& key) const { return byKey_.contains(key); }

private:
    std::vector<Key> order_;
    std::map<Key, Item> byKey_;
    std::map<Key, Key> parentOf_;
    std::map<Key, std::vector<Item>> children_;
    std::vector<Item> roots_;
};

}  // namespace norvek::ds

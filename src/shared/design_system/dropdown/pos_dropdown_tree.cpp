#include "shared/design_system/dropdown/pos_dropdown_tree.h"

#include <QStringList>

#include <algorithm>

namespace norvek::ds {

PosDropdownTree::PosDropdownTree(std::vector<PosDropdownOption> options, LabelOf labelOf, ParentOf parentOf)
    : options_(std::move(options)), labelOf_(std::move(labelOf)), parentOf_(std::move(parentOf)) {
    labels_.reserve(options_.size());
    for (const auto& option : options_) labels_.push_back(optionLabel(option.value));
    std::vector<int> indices(options_.size());
    for (size_t i = 0; i < options_.size(); ++i) indices[i] = int(i);
    const auto keyOf = [this](const int& i) { return indexOf(options_[size_t(i)].value); };
    const auto parentKeyOf = [this](const int& i) -> std::optional<int> {
        if (!parentOf_) return std::nullopt;
        const QVariant value = options_[size_t(i)].value;
        if (isNone(value)) return std::nullopt;
        const QVariant parent = parentOf_(value);
        if (isNone(parent)) return std::nullopt;
        return indexOf(parent);  // -1 for a parent that is no option: the item becomes a root
    };
    hierarchy_.emplace(indices, keyOf, parentKeyOf);
}

bool PosDropdownTree::isNone(const QVariant& value) { return !value.isValid() || value.isNull(); }

QString PosDropdownTree::queryOf(const QString& searchText) { return searchText.trimmed().toLower(); }

int PosDropdownTree::indexOf(const QVariant& value) const {
    for (size_t i = 0; i < options_.size(); ++i) {
        if (options_[i].value == value) return int(i);
    }
    return -1;
}

QString PosDropdownTree::optionLabel(const QVariant& value) const {
    if (!isNone(value) && labelOf_) return labelOf_(value);
    const int index = indexOf(value);
    if (index < 0 || !options_[size_t(index)].hasText) return {};
    return options_[size_t(index)].text;
}

bool PosDropdownTree::searchFlag(std::optional<bool> searchable) const {
    if (searchable) return *searchable;
    if (isTree()) return true;
    if (options_.size() < size_t(kSearchMinimum)) return false;
    return std::all_of(labels_.begin(), labels_.end(), [](const QString& label) { return !label.isEmpty(); });
}

bool PosDropdownTree::hasChildren(int option) const { return !hierarchy_->children(option).empty(); }

QString PosDropdownTree::pathText(int option) const {
    QStringList labels;
    for (const int node : hierarchy_->path(option)) labels << labels_[size_t(node)];
    return labels.join(QStringLiteral(" / "));
}

std::vector<PosDropdownRow> PosDropdownTree::rows(const QString& searchText, const std::set<int>& collapsed) const {
    const QString query = queryOf(searchText);
    std::set<int> matches;
    std::set<int> ancestors;
    for (size_t i = 0; i < options_.size(); ++i) {
        const int key = indexOf(options_[i].value);
        if (key != int(i)) continue;  // a later duplicate is no option of the tree
        if (query.isEmpty() || labels_[i].toLower().contains(query)) {
            matches.insert(key);
            for (const int node : hierarchy_->path(key)) ancestors.insert(node);
        }
    }
    std::vector<PosDropdownRow> out;
    visit(hierarchy_->roots(), 0, false, {}, query, collapsed, matches, ancestors, out);
    return out;
}

void PosDropdownTree::visit(const std::vector<int>& nodes, int depth, bool showAll, const QList<bool>& guides,
                            const QString& query, const std::set<int>& collapsed, const std::set<int>& matches,
                            const std::set<int>& ancestors, std::vector<PosDropdownRow>& out) const {
    std::vector<int> shown;
    for (const int node : nodes) {
        if (query.isEmpty() || showAll || matches.contains(node) || ancestors.contains(node)) shown.push_back(node);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const int node = shown[i];
        const bool isLast = i + 1 == shown.size();
        const bool open = !query.isEmpty() || !collapsed.contains(node);
        PosDropdownRow row;
        row.option = node;
        row.depth = depth;
        row.guides = guides;
        row.isLast = isLast;
        row.hasChildren = hasChildren(node);
        row.childrenShown = row.hasChildren && open;
        out.push_back(row);
        if (!open) continue;
        QList<bool> childGuides;
        if (depth > 0) {
            childGuides = guides;
            childGuides << !isLast;
        }
        visit(hierarchy_->children(node), depth + 1, showAll || matches.contains(node), childGuides, query, collapsed,
              matches, ancestors, out);
    }
}

}  // namespace norvek::ds

#pragma once

#include "shared/design_system/inputs/pos_hierarchy.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace norvek::ds {

// One choice of a dropdown: its value, its plain text (when it has one), whether it can be
// chosen, and the caller's own drawing of it (a component, when given).
struct PosDropdownOption {
    QVariant value;
    QString text;
    bool hasText = true;
    bool enabled = true;
    QVariant display{};
};

// One shown row of the option menu. `option` is the index of the option it draws.
struct PosDropdownRow {
    int option = -1;
    int depth = 0;
    QList<bool> guides;   // per outer level: a connector line runs past this row
    bool isLast = false;  // last shown child of its parent (or last shown root)
    bool hasChildren = false;
    bool childrenShown = false;
};

// The options of a dropdown arranged for its menu: labels, the tree (a flat list is a tree of
// roots), search with ancestors kept, folding and the connector-line flags of every row.
// Options are keyed by the first option holding an equal value; bad parents never loop.
class PosDropdownTree {
public:
    using LabelOf = std::function<QString(const QVariant&)>;
    using ParentOf = std::function<QVariant(const QVariant&)>;  // null or invalid: no parent

    static constexpr int kSearchMinimum = 8;

    explicit PosDropdownTree(std::vector<PosDropdownOption> options, LabelOf labelOf = {}, ParentOf parentOf = {});

    static bool isNone(const QVariant& value);
    // The trimmed, lower-case search text.
    static QString queryOf(const QString& searchText);

    const std::vector<PosDropdownOption>& options() const { return options_; }
    bool isTree() const { return bool(parentOf_); }
    // The first option whose value equals `value`, or -1.
    int indexOf(const QVariant& value) const;
    // The text the user sees for a value: `labelOf` when given, else the plain text of the
    // first option holding it, else empty.
    QString optionLabel(const QVariant& value) const;
    QString labelAt(int option) const { return labels_.at(size_t(option)); }
    // Forced by `searchable`; otherwise every tree, and flat lists of 8 or more labelled options.
    bool searchFlag(std::optional<bool> searchable) const;
    bool hasChildren(int option) const;
    // The labels from the root down to the option, joined with " / ".
    QString pathText(int option) const;
    // The rows to show for a search text and the folded options (option indices).
    std::vector<PosDropdownRow> rows(const QString& searchText, const std::set<int>& collapsed) const;

private:
    void visit(const std::vector<int>& nodes, int depth, bool showAll, const QList<bool>& guides, const QString& query,
               const std::set<int>& collapsed, const std::set<int>& matches, const std::set<int>& ancestors,
               std::vector<PosDropdownRow>& out) const;

    std::vector<PosDropdownOption> options_;
    LabelOf labelOf_;
    ParentOf parentOf_;
    std::vector<QString> labels_;
    std::optional<PosHierarchy<int, int>> hierarchy_;
};

}  // namespace norvek::ds

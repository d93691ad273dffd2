#pragma once

#include <QtGlobal>

#include <set>
#include <vector>

namespace norvek::ds {

// What the form layouts need to know of a child to give it a width.
struct PosFormChild {
    enum class Kind { TextField, CheckboxTile, SwitchTile, ChoiceGroup, Span, Spacer, Other };
    Kind kind = Kind::Other;
    bool widthFill = false;  // a text field whose width class is fill
    int minLines = 1;
    int maxLines = 1;
};

// Width and place of one laid-out child.
struct PosFormCell {
    qreal x = 0;
    qreal y = 0;
    qreal width = 0;
    int row = 0;
    bool operator==(const PosFormCell&) const = default;
};

// Runs of two or more consecutive checkbox tiles become one choice group, in place. Each entry
// lists the indices it holds; an entry of several indices is a choice group.
std::vector<std::vector<int>> posGroupFormChoices(const std::vector<PosFormChild>& children);

// The vertical gap of a field column.
qreal posFormColumnGap(bool inModalFieldScope);

// Widths of the responsive two-column grid for width `width` (children already grouped).
std::vector<qreal> posFormGridWidths(qreal width, qreal twoColumnMinWidth, const std::vector<PosFormChild>& children);

// The dense picker grid: a half-width child is never left alone in a row.
std::vector<qreal> posPickerGridWidths(qreal width, qreal textScale, const std::vector<PosFormChild>& children,
                                       const std::set<int>& fullWidthIndices = {});

// Columns and child width of a choice group.
int posChoiceGroupColumns(int childCount, qreal width);
qreal posChoiceGroupChildWidth(int childCount, qreal width);

// Flows children of the given widths into rows of `total` width: `columnGap` between
// neighbours, `rowGap` between rows; row heights come from `heights`.
std::vector<PosFormCell> posFlowCells(const std::vector<qreal>& widths, const std::vector<qreal>& heights, qreal total,
                                      qreal columnGap, qreal rowGap);

}  // namespace norvek::ds

#include "pos_form_field_layout.h"

#include <algorithm>

namespace norvek::ds {

namespace {

constexpr qreal kGap = 20;
constexpr qreal kModalGap = 14;
constexpr qreal kPickerColumnGap = 10;
constexpr qreal kPickerThreshold = 300;
constexpr qreal kChoiceTwoColumnWidth = 540;

bool isShortTextField(const PosFormChild& child) {
    return child.kind == PosFormChild::Kind::TextField && !child.widthFill && child.maxLines <= 1 && child.minLines < 2;
}

}  // namespace

std::vector<std::vector<int>> posGroupFormChoices(const std::vector<PosFormChild>& children) {
    std::vector<std::vector<int>> out;
    const int count = int(children.size());
    for (int i = 0; i < count;) {
        int end = i;
        while (end < count && children[end].kind == PosFormChild::Kind::CheckboxTile) ++end;
        if (end - i >= 2) {
            std::vector<int> run;
            for (int k = i; k < end; ++k) run.push_back(k);
            out.push_back(std::move(run));
            i = end;
        } else {
            out.push_back({i});
            ++i;
        }
    }
    return out;
}

qreal posFormColumnGap(bool inModalFieldScope) { return inModalFieldScope ? kModalGap : kGap; }

std::vector<qreal> posFormGridWidths(qreal width, qreal twoColumnMinWidth, const std::vector<PosFormChild>& children) {
    const qreal half = width >= twoColumnMinWidth ? (width - kGap) / 2 : width;
    std::vector<qreal> out;
    for (const auto& child : children) {
        switch (child.kind) {
        case PosFormChild::Kind::TextField: out.push_back(isShortTextField(child) ? half : width); break;
        case PosFormChild::Kind::SwitchTile:
        case PosFormChild::Kind::CheckboxTile:
        case PosFormChild::Kind::ChoiceGroup:
        case PosFormChild::Kind::Span: out.push_back(width); break;
        default: out.push_back(half); break;
        }
    }
    return out;
}

std::vector<qreal> posPickerGridWidths(qreal width, qreal textScale, const std::vector<PosFormChild>& children,
                                       const std::set<int>& fullWidthIndices) {
    const qreal half = width >= kPickerThreshold * textScale ? (width - kPickerColumnGap) / 2 : width;
    const int count = int(children.size());
    std::vector<bool> full(count);
    for (int i = 0; i < count; ++i) {
        const auto& child = children[i];
        full[i] = fullWidthIndices.contains(i) ||
                  (child.kind == PosFormChild::Kind::TextField && (child.minLines > 1 || child.maxLines > 1));
    }
    int runLength = 0;
    for (int i = 0; i <= count; ++i) {
        if (i == count || full[i]) {
            if (runLength % 2 == 1) full[i - 1] = true;
            runLength = 0;
        } else {
            ++runLength;
        }
    }
    std::vector<qreal> out;
    for (int i = 0; i < count; ++i) out.push_back(full[i] ? width : half);
    return out;
}

int posChoiceGroupColumns(int childCount, qreal width) {
    return childCount > 1 && width >= kChoiceTwoColumnWidth ? 2 : 1;
}

qreal posChoiceGroupChildWidth(int childCount, qreal width) {
    const int columns = posChoiceGroupColumns(childCount, width);
    return (width - (columns - 1) * kGap) / columns;
}

std::vector<PosFormCell> posFlowCells(const std::vector<qreal>& widths, const std::vector<qreal>& heights, qreal total,
                                      qreal columnGap, qreal rowGap) {
    std::vector<PosFormCell> out;
    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    int row = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        const qreal w = widths[i];
        if (x > 0 && x + w > total + 0.5) {
            y += rowHeight + rowGap;
            x = 0;
            rowHeight = 0;
            ++row;
        }
        out.push_back({x, y, w, row});
        rowHeight = std::max(rowHeight, i < heights.size() ? heights[i] : 0);
        x += w + columnGap;
    }
    return out;
}

}  // namespace norvek::ds

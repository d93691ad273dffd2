#include "shared/design_system/dialogs/pos_dialog_frame.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

double posDialogSizeWidth(PosDialogSize size) {
    for (const auto& entry : kPosDialogSizes)
        if (entry.size == size) return entry.width;
    return 420;
}

std::optional<PosDialogSize> posDialogSizeFromName(std::string_view name) {
    for (const auto& entry : kPosDialogSizes)
        if (entry.name == name) return entry.size;
    return std::nullopt;
}

bool posIsNarrowScreen(double screenWidth) { return screenWidth < kPosNarrowBreakpoint; }

PosDialogBox posStandardDialogBox(std::optional<int> choiceCount, std::optional<PosDialogSize> size,
                                  std::optional<PosDialogConstraints> constraints, double screenWidth,
                                  std::optional<double> themeDialogInset) {
    double width = 0;
    if (choiceCount) {
        width = *choiceCount > 2 ? 600 : 420;
    } else if (size) {
        width = posDialogSizeWidth(*size);
    } else {
        PosDialogSize cls = PosDialogSize::medium;
        if (constraints) cls = constraints->maxWidth <= 420 ? PosDialogSize::compact : PosDialogSize::workflow;
        width = posDialogSizeWidth(cls);
    }
    const double available = std::max(0.0, screenWidth - themeDialogInset.value_or(kPosDefaultDialogInset));
    PosDialogBox box;
    box.width = std::clamp(width, 0.0, available);
    if (constraints) {
        box.minHeight = constraints->minHeight;
        box.maxHeight = constraints->maxHeight;
    }
    return box;
}

double posBottomSheetMaxHeight(double availableHeight, double viewInsetsVertical) {
    return std::max(0.0, availableHeight - viewInsetsVertical - 60);
}

double PosDialogFrame::dialogWidth(int choiceCount, const QString& size, double constraintsMaxWidth, double screenWidth,
                                   double dialogInset) const {
    std::optional<PosDialogConstraints> constraints;
    if (constraintsMaxWidth > 0) constraints = PosDialogConstraints{.maxWidth = constraintsMaxWidth};
    return posStandardDialogBox(choiceCount >= 0 ? std::optional(choiceCount) : std::nullopt,
                                posDialogSizeFromName(size.toStdString()), constraints, screenWidth,
                                dialogInset >= 0 ? std::optional(dialogInset) : std::nullopt)
        .width;
}

double PosDialogFrame::sharedActionWidth(double rowWidth, int actionCount, double gap) const {
    if (actionCount <= 0) return 0;
    return std::max(0.0, (rowWidth - gap * (actionCount - 1)) / actionCount);
}

}  // namespace norvek::ds

#include "shared/design_system/tables/pos_table_toolbar_layout.h"

#include <algorithm>

namespace norvek::ds {

double PosTableToolbarLayout::searchWidth(double width, double actionsWidth) {
    return fits(width, actionsWidth) ? std::min(width - actionsWidth - kGap, kMaxSearch) : width;
}

double PosTableToolbarLayout::height(double width, double actionsWidth, double searchHeight, double actionsHeight) {
    return fits(width, actionsWidth) ? std::max(searchHeight, actionsHeight) : searchHeight + kLineGap + actionsHeight;
}

double PosTableToolbarLayout::actionsY(double width, double actionsWidth, double searchHeight, double actionsHeight) {
    if (!fits(width, actionsWidth)) return searchHeight + kLineGap;
    return (height(width, actionsWidth, searchHeight, actionsHeight) - actionsHeight) / 2;
}

double PosTableToolbarLayout::searchY(double width, double actionsWidth, double searchHeight, double actionsHeight) {
    if (!fits(width, actionsWidth)) return 0;
    return (height(width, actionsWidth, searchHeight, actionsHeight) - searchHeight) / 2;
}

}  // namespace norvek::ds

#include "shared/design_system/surfaces/pos_card_layout.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

PosActionCardEdge PosCardLayout::actionCardEdge(bool selected, bool darkPalette, bool inModal) {
    return {.outline = !selected && (darkPalette || inModal), .shadow = !selected && !darkPalette && !inModal};
}

int PosCardLayout::gridColumns(double width, int cardCount, bool inDialogRoute) {
    if (cardCount <= 0) return 0;
    const int minimum = cardCount >= 2 && inDialogRoute ? 2 : 1;
    const int fitting = int(std::floor((width + 10) / 178));
    return std::clamp(fitting, minimum, 3);
}

int PosCardLayout::gridCellsPerRow(double width, int cardCount, bool inDialogRoute) {
    return std::min(gridColumns(width, cardCount, inDialogRoute), std::max(cardCount, 0));
}

double PosCardLayout::gridCellWidth(double width, int cellsPerRow) {
    if (cellsPerRow <= 0) return 0;
    return std::max(0.0, (width - 10.0 * (cellsPerRow - 1)) / cellsPerRow);
}

double PosCardLayout::pickerSplitHeight(double screenHeight) { return std::clamp(screenHeight * 0.6, 380.0, 560.0); }

double PosCardLayout::pickerFactWidth(const QString& label, double width, double textScale) {
    if (width < 300 * textScale) return width;
    if (label == QLatin1String("Product") || label == QLatin1String("Supplier")) return width;
    return (width - 10) / 2;
}

double PosCardLayout::detailLabelWidth(double width) { return std::min(width * 0.42, 176.0); }

}  // namespace norvek::ds

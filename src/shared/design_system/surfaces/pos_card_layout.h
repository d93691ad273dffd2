#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// How an action card draws its edge: a hairline, the floating shadows, both or neither.
struct PosActionCardEdge {
    bool outline = false;
    bool shadow = false;
    bool operator==(const PosActionCardEdge&) const = default;
};

// Layout rules of action cards and their grid, the picker split, picker facts and detail lists.
class PosCardLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static PosActionCardEdge actionCardEdge(bool selected, bool darkPalette, bool inModal);
    Q_INVOKABLE static bool actionCardOutline(bool selected, bool darkPalette, bool inModal) {
        return actionCardEdge(selected, darkPalette, inModal).outline;
    }
    Q_INVOKABLE static bool actionCardShadow(bool selected, bool darkPalette, bool inModal) {
        return actionCardEdge(selected, darkPalette, inModal).shadow;
    }
    // Columns of a card grid w wide; two at least for two or more cards in a dialog route.
    Q_INVOKABLE static int gridColumns(double width, int cardCount, bool inDialogRoute);
    // Cells per row: the column count, or the card count when there are fewer cards.
    Q_INVOKABLE static int gridCellsPerRow(double width, int cardCount, bool inDialogRoute);
    Q_INVOKABLE static double gridCellWidth(double width, int cellsPerRow);

    Q_INVOKABLE static bool pickerWide(double screenWidth) { return screenWidth >= 900; }
    Q_INVOKABLE static double pickerSplitHeight(double screenHeight);
    // A fact's width; "Product" and "Supplier" take a whole line when facts go two abreast.
    Q_INVOKABLE static double pickerFactWidth(const QString& label, double width, double textScale);
    Q_INVOKABLE static double detailLabelWidth(double width);
    Q_INVOKABLE static double detailGap(double screenWidth) { return screenWidth >= 640 ? 20 : 8; }
};

}  // namespace norvek::ds

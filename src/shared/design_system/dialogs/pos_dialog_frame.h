#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <limits>
#include <optional>
#include <string_view>

namespace norvek::ds {

// Size classes of dialogs; compact and medium are deliberately the same width.
enum class PosDialogSize { compact, medium, selection, picker, workflow };

struct PosDialogSizeEntry {
    PosDialogSize size;
    std::string_view name;
    double width;
};

inline constexpr PosDialogSizeEntry kPosDialogSizes[] = {
    {PosDialogSize::compact, "compact", 420},     {PosDialogSize::medium, "medium", 420},
    {PosDialogSize::selection, "selection", 760}, {PosDialogSize::picker, "picker", 960},
    {PosDialogSize::workflow, "workflow", 1200},
};

double posDialogSizeWidth(PosDialogSize size);
std::optional<PosDialogSize> posDialogSizeFromName(std::string_view name);

// Screens below this width show dialogs as bottom sheets and share footer widths.
inline constexpr double kPosNarrowBreakpoint = 640;
// Horizontal total of the dialog inset when the theme sets none.
inline constexpr double kPosDefaultDialogInset = 40;

struct PosDialogConstraints {
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();
    double maxWidth = std::numeric_limits<double>::infinity();
};

struct PosDialogBox {
    double width = 0;
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();
    bool operator==(const PosDialogBox&) const = default;
};

bool posIsNarrowScreen(double screenWidth);

// The fixed width and height limits of a wide dialog. A choice count wins over a size class,
// a size class over constraints; the result never exceeds the screen less the dialog inset.
PosDialogBox posStandardDialogBox(std::optional<int> choiceCount, std::optional<PosDialogSize> size,
                                  std::optional<PosDialogConstraints> constraints, double screenWidth,
                                  std::optional<double> themeDialogInset = std::nullopt);

// The tallest a bottom sheet may grow: the space left above the view insets less 60.
double posBottomSheetMaxHeight(double availableHeight, double viewInsetsVertical);

// The frame's rules for QML: sizes in logical pixels after the interface scale.
class PosDialogFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // choiceCount < 0 and an empty size mean "not given"; a constraints maximum width that
    // is not a positive number means "no constraints"; a negative inset means the default.
    Q_INVOKABLE double dialogWidth(int choiceCount, const QString& size, double constraintsMaxWidth, double screenWidth,
                                   double dialogInset = -1) const;
    Q_INVOKABLE bool isNarrow(double screenWidth) const { return posIsNarrowScreen(screenWidth); }
    Q_INVOKABLE double bottomSheetMaxHeight(double availableHeight, double viewInsetsVertical) const {
        return posBottomSheetMaxHeight(availableHeight, viewInsetsVertical);
    }
    // Width of one footer action: narrow screens share the row equally, wide ones keep their own.
    Q_INVOKABLE double sharedActionWidth(double rowWidth, int actionCount, double gap) const;
};

}  // namespace norvek::ds

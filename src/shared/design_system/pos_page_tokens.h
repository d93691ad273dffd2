#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Page padding: left, top, right, bottom.
class PosPageInsets {
    Q_GADGET
    QML_VALUE_TYPE(posPageInsets)
    Q_PROPERTY(double left MEMBER left CONSTANT)
    Q_PROPERTY(double top MEMBER top CONSTANT)
    Q_PROPERTY(double right MEMBER right CONSTANT)
    Q_PROPERTY(double bottom MEMBER bottom CONSTANT)
public:
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const PosPageInsets&) const = default;
};

// The page insets of every screen, from the screen width its breakpoints see
// (LayoutMetrics.screenWidth). QML singleton `PosPageTokens`.
class PosPageTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double narrowBreakpoint READ narrowBreakpoint CONSTANT)
    Q_PROPERTY(double topInset READ topInset CONSTANT)
    Q_PROPERTY(double maxContentWidth READ maxContentWidth CONSTANT)
public:
    static constexpr double kNarrowBreakpoint = 640;
    static constexpr double kNarrowSideInset = 16;
    static constexpr double kMinSideInset = 20;
    static constexpr double kMaxSideInset = 24;
    static constexpr double kTopInset = 24;
    static constexpr double kMaxContentWidth = 1200;

    using QObject::QObject;

    double narrowBreakpoint() const { return kNarrowBreakpoint; }
    double topInset() const { return kTopInset; }
    double maxContentWidth() const { return kMaxContentWidth; }

    static double sideInset(double screenWidth);
    static PosPageInsets insetsFor(double screenWidth);
    // The insets widened so that the content between them is at most 1200 wide.
    static PosPageInsets cappedInsetsFor(double screenWidth, double availableWidth);

    Q_INVOKABLE norvek::ds::PosPageInsets insets(double screenWidth) const { return insetsFor(screenWidth); }
    Q_INVOKABLE norvek::ds::PosPageInsets cappedInsets(double screenWidth, double availableWidth) const {
        return cappedInsetsFor(screenWidth, availableWidth);
    }
};

}  // namespace norvek::ds

#pragma once

#include "shared/design_system/pos_text_style.h"

#include <Qt>

#include <functional>
#include <list>

namespace norvek::ds {

// Line heights of field text, remembered per (direction, text scale, style) so that every
// field does not lay out text just to centre one line. Least recently used entries go first.
class PosFieldLineHeightCache {
public:
    static constexpr int kCapacity = 32;

    using Measure = std::function<double(const PosTextStyle& style, double scale, Qt::LayoutDirection direction)>;

    // Measures with `measure`, or by laying out a single space when none is given.
    explicit PosFieldLineHeightCache(Measure measure = {});

    // The line height of `style` under the text scale `scale`, laid out left to right.
    double resolve(const PosTextStyle& style, double scale);
    void clear() { entries_.clear(); }
    int size() const { return static_cast<int>(entries_.size()); }
    // Whether the key is held, without touching its place in the order.
    bool contains(const PosTextStyle& style, double scale) const;

    // The application's one cache, emptied whenever the system fonts change.
    static PosFieldLineHeightCache& shared();
    // Lays out " " in the style and returns the line's height.
    static double measureLineHeight(const PosTextStyle& style, double scale, Qt::LayoutDirection direction);

private:
    struct Entry {
        Qt::LayoutDirection direction;
        double scale;
        PosTextStyle style;
        double height;
    };

    Measure measure_;
    std::list<Entry> entries_;  // least recently used first
};

}  // namespace norvek::ds

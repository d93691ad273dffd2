#include "shared/design_system/fields/pos_field_line_height_cache.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <vector>

using namespace norvek::ds;

namespace {

PosTextStyle styleOfSize(double size) {
    PosTextStyle style;
    style.name = "bodyMedium";
    style.size = size;
    style.lineHeight = 0;
    return style;
}

// Counts measurements and answers size × scale, so every key has its own height.
struct CountingMeasure {
    std::vector<double>* measured;
    double operator()(const PosTextStyle& style, double scale, Qt::LayoutDirection direction) const {
        EXPECT_EQ(direction, Qt::LeftToRight);
        measured->push_back(style.size);
        return style.size * scale;
    }
};

}  // namespace

TEST(PosFieldLineHeightCache, MeasuresOncePerKeyAndEvictsTheLeastRecentlyUsed) {
    struct Step {
        const char* name;
        double size;
        double scale;
        bool measures;
    } steps[] = {
        {"first style measured", 10, 1, true},
        {"same key is remembered", 10, 1, false},
        {"another scale is another key", 10, 2, true},
    };
    std::vector<double> measured;
    PosFieldLineHeightCache cache(CountingMeasure{&measured});
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const size_t before = measured.size();
        EXPECT_EQ(cache.resolve(styleOfSize(s.size), s.scale), s.size * s.scale);
        EXPECT_EQ(measured.size() - before, s.measures ? 1u : 0u);
    }

    // Fill to capacity with sizes 100.., then touch size 10 so it becomes the newest.
    cache.clear();
    for (int i = 0; i < PosFieldLineHeightCache::kCapacity; ++i) cache.resolve(styleOfSize(100 + i), 1);
    EXPECT_EQ(cache.size(), 32);
    cache.resolve(styleOfSize(100), 1);  // oldest is now 101
    cache.resolve(styleOfSize(500), 1);  // 33rd key evicts 101
    EXPECT_EQ(cache.size(), 32);
    EXPECT_TRUE(cache.contains(styleOfSize(100), 1));
    EXPECT_FALSE(cache.contains(styleOfSize(101), 1));
    EXPECT_TRUE(cache.contains(styleOfSize(102), 1));
    cache.resolve(styleOfSize(501), 1);  // then 102 goes
    EXPECT_FALSE(cache.contains(styleOfSize(102), 1));
    EXPECT_TRUE(cache.contains(styleOfSize(103), 1));

    measured.clear();
    cache.resolve(styleOfSize(101), 1);
    EXPECT_EQ(measured.size(), 1u);
}

TEST(PosFieldLineHeightCache, ClearForgetsEveryHeight) {
    std::vector<double> measured;
    PosFieldLineHeightCache cache(CountingMeasure{&measured});
    cache.resolve(styleOfSize(14), 1);
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    cache.resolve(styleOfSize(14), 1);
    EXPECT_EQ(measured.size(), 2u);
}

TEST(PosFieldLineHeightCache, DefaultMeasureLaysOutASpace) {
    PosTextStyle natural = styleOfSize(16);
    const double small = PosFieldLineHeightCache::measureLineHeight(natural, 1, Qt::LeftToRight);
    const double large = PosFieldLineHeightCache::measureLineHeight(natural, 2, Qt::LeftToRight);
    EXPECT_GT(small, 10);
    EXPECT_GT(large, small * 1.6);
    PosTextStyle fixed = styleOfSize(14);
    fixed.lineHeight = 20;
    EXPECT_EQ(PosFieldLineHeightCache::measureLineHeight(fixed, 1.5, Qt::LeftToRight), 30);

    auto& shared = PosFieldLineHeightCache::shared();
    EXPECT_EQ(&shared, &PosFieldLineHeightCache::shared());
    EXPECT_EQ(shared.resolve(fixed, 1), 20);
}

TEST(PosFieldLineHeightCache, SharedCacheEmptiesWhenSystemFontsChange) {
    auto& shared = PosFieldLineHeightCache::shared();
    shared.resolve(styleOfSize(15), 1);
    ASSERT_GT(shared.size(), 0);
    emit static_cast<QGuiApplication*>(QGuiApplication::instance())->fontDatabaseChanged();
    EXPECT_EQ(shared.size(), 0);
}

#include "shared/toolkit/frame_scheduler.h"
#include "shared/toolkit/layout_metrics.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>

using norvek::toolkit::FrameScheduler;
using norvek::toolkit::isMounted;
using norvek::toolkit::LayoutMetrics;
using norvek::toolkit::MetricsScope;

TEST(FrameScheduler, DefersWorkPastTheCurrentFrameAndSkipsDeadContexts) {
    QStringList log;
    auto context = std::make_unique<QObject>();
    auto doomed = std::make_unique<QObject>();
    {
        FrameScheduler::FrameScope frame;
        EXPECT_TRUE(FrameScheduler::inFrame());
        FrameScheduler::afterFrame(context.get(), [&] { log << "after"; });
        FrameScheduler::afterFrame(doomed.get(), [&] { log << "dead"; });
        FrameScheduler::whenIdle(context.get(), [&] { log << "idle"; });
        log << "frame";
    }
    EXPECT_FALSE(FrameScheduler::inFrame());
    FrameScheduler::whenIdle(context.get(), [&] { log << "now"; });
    doomed.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList({"frame", "now", "after", "idle"}));
}

TEST(FrameScheduler, MountedMeansAliveAndInAWindow) {
    QQuickWindow window;
    auto* item = new QQuickItem(window.contentItem());
    EXPECT_TRUE(isMounted(item));
    item->setParentItem(nullptr);
    EXPECT_FALSE(isMounted(item));
    EXPECT_FALSE(isMounted(nullptr));
    delete item;
}

TEST(LayoutMetrics, TheNearestScopeIsTheScreen) {
    QQuickWindow window;
    window.resize(1000, 700);
    auto* loose = new QQuickItem(window.contentItem());
    EXPECT_EQ(LayoutMetrics::screenSizeOf(loose), QSizeF(1000, 700)) << "without a scope the window is the screen";
    auto* scope = new MetricsScope(window.contentItem());
    scope->setSize({868, 700});
    scope->setPixelScale(0.75);
    auto* inner = new QQuickItem(scope);
    EXPECT_EQ(LayoutMetrics::screenSizeOf(inner), QSizeF(868, 700));
    EXPECT_DOUBLE_EQ(LayoutMetrics::devicePixelRatioOf(inner), window.effectiveDevicePixelRatio() * 0.75);
}

#include "shared/toolkit/scope.h"

#include <gtest/gtest.h>

#include <memory>

using norvek::toolkit::nearestScope;
using norvek::toolkit::Scope;
using norvek::toolkit::ScopeTracker;

namespace {

struct Tree {
    std::unique_ptr<QQuickItem> root = std::make_unique<QQuickItem>();
    Scope* outer = new Scope(root.get());
    QQuickItem* middle = new QQuickItem(outer);
    Scope* inner = new Scope(middle);
    QQuickItem* leaf = new QQuickItem(inner);
};

}  // namespace

TEST(ScopeTracker, FindsTheNearestEnclosingScopeOnly) {
    Tree t;
    EXPECT_EQ(nearestScope<Scope>(t.leaf), t.inner);
    EXPECT_EQ(nearestScope<Scope>(t.middle), t.outer);
    EXPECT_EQ(nearestScope<Scope>(t.inner), t.outer) << "a scope is not its own ancestor";
    EXPECT_EQ(nearestScope<Scope>(t.root.get()), nullptr);
}

TEST(ScopeTracker, FollowsReparentingAnywhereOnTheChain) {
    Tree t;
    auto* tracker = ScopeTracker::of<Scope>(t.leaf, t.root.get());
    int changes = 0;
    QObject::connect(tracker, &ScopeTracker::changed, [&] { ++changes; });
    EXPECT_EQ(tracker->scope(), t.inner);

    t.inner->setParentItem(nullptr);  // an ancestor leaves the tree
    EXPECT_EQ(tracker->scope(), t.inner) << "the leaf is still below inner";
    t.leaf->setParentItem(t.middle);
    EXPECT_EQ(tracker->scope(), t.outer);
    EXPECT_EQ(changes, 1);

    t.middle->setParentItem(t.root.get());  // moved out of every scope
    EXPECT_EQ(tracker->scope(), nullptr);
    EXPECT_EQ(changes, 2);
    delete t.inner;
}

TEST(ScopeTracker, ReportsChangesOfTheScopesData) {
    Tree t;
    auto* tracker = ScopeTracker::of<Scope>(t.leaf, t.root.get());
    int changes = 0;
    QObject::connect(tracker, &ScopeTracker::changed, [&] { ++changes; });
    emit t.outer->scopeDataChanged();
    EXPECT_EQ(changes, 0) << "an outer scope hidden by a nearer one does not matter";
    emit t.inner->scopeDataChanged();
    EXPECT_EQ(changes, 1);
}

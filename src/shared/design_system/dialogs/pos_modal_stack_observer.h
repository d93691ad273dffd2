#pragma once

#include "shared/toolkit/route.h"
#include "shared/toolkit/route_navigator.h"
#include "shared/toolkit/route_observer.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The record of one route stack: its routes oldest first, the routes lying under the topmost
// dialog, and dialogs that left since the last layer update. It lives as a child of its
// navigator, so it vanishes with it.
class PosModalStackState : public QObject {
    Q_OBJECT
public:
    explicit PosModalStackState(QObject* parent = nullptr) : QObject(parent) {}

    // The record of `navigator`, created on first use; an unattached observer's own record
    // when `navigator` is null.
    static PosModalStackState* of(toolkit::RouteNavigator* navigator);

    QList<toolkit::Route*> routes() const;
    QSet<toolkit::Route*> suspendedTableRoutes() const { return suspended_; }
    bool observed() const { return observed_; }
    bool revealScheduled() const { return revealScheduled_; }

signals:
    void suspendedTableRoutesChanged();

private:
    friend class PosModalStackObserver;
    friend class PosModalStackMember;

    bool contains(const toolkit::Route* route) const;
    bool removeRoute(toolkit::Route* route);
    void updateDialogLayers();
    void updateTables();
    void scheduleReveal(toolkit::Route* route);
    void part(toolkit::Route* route);

    QList<QPointer<toolkit::Route>> routes_;
    QSet<toolkit::Route*> suspended_;
    QList<QPointer<toolkit::Route>> pendingReveal_;
    bool revealScheduled_ = false;
    bool observed_ = false;
};

// Keeps only the topmost dialog of a stack on stage, and tells heavy tables when a dialog
// covers them. Attach one to the root navigator before any other observer.
class PosModalStackObserver : public norvek::toolkit::RouteObserver {
    Q_OBJECT
public:
    explicit PosModalStackObserver(QObject* parent = nullptr);

    // Attaches this observer to `navigator`; its record becomes that navigator's.
    void attachTo(toolkit::RouteNavigator* navigator);

    PosModalStackState* stack() const;
    QSet<toolkit::Route*> suspendedTableRoutes() const { return stack()->suspendedTableRoutes(); }
    // The first modal stack observer of a navigator, or null.
    static PosModalStackObserver* of(toolkit::RouteNavigator* navigator);

    void didPush(toolkit::Route* route, toolkit::Route* previous) override;
    void didPop(toolkit::Route* route, toolkit::Route* previous) override;
    void didRemove(toolkit::Route* route, toolkit::Route* previous) override;
    void didReplace(toolkit::Route* newRoute, toolkit::Route* oldRoute) override;

private:
    void leave(toolkit::Route* route);

    PosModalStackState* own_;
};

// Placed by every dialog around itself: joins the dialog's route to its stack's record, so
// that stacks without an observer still keep one dialog on stage.
class PosModalStackMember : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PosModalStackMember(QQuickItem* parent = nullptr);
    ~PosModalStackMember() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void resolve();
    static PosModalStackState* join(toolkit::Route* route);

    QPointer<toolkit::Route> route_;
    QPointer<PosModalStackState> record_;
};

}  // namespace norvek::ds

#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace norvek::toolkit {

class RouteNavigator;
class PopGuard;

// One entry of a RouteNavigator: a page, a dialog or a popup, shown inside the window.
//
// Lifecycle: pushed -> present (in the navigator's stack) -> popped or removed (leaves the
// stack, `finished` carries its result) -> detached (its item is gone, `navigator()` is null).
// A popped route keeps its item on screen for `exitDuration` ms unless it is off stage.
// Routes created by the navigator or pushed without a parent are deleted (deleteLater) once
// detached: keep them in QPointer.
class Route : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shared/toolkit/route_navigator.h")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariant settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged)
    Q_PROPERTY(bool barrierDismissible READ barrierDismissible WRITE setBarrierDismissible NOTIFY barrierChanged)
    Q_PROPERTY(QColor barrierColor READ barrierColor WRITE setBarrierColor NOTIFY barrierChanged)
    Q_PROPERTY(int exitDuration READ exitDuration WRITE setExitDuration NOTIFY exitDurationChanged)
    Q_PROPERTY(bool offstage READ offstage WRITE setOffstage NOTIFY offstageChanged)
    Q_PROPERTY(bool present READ isPresent NOTIFY stateChanged)
    Q_PROPERTY(bool current READ isCurrent NOTIFY stateChanged)
    Q_PROPERTY(bool exiting READ isExiting NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_PROPERTY(norvek::toolkit::RouteNavigator* navigator READ navigator NOTIFY stateChanged)
public:
    enum Kind { Page, Dialog, Popup };
    Q_ENUM(Kind)

    explicit Route(QObject* parent = nullptr);
    ~Route() override;

    QString name() const { return name_; }
    void setName(const QString& name);
    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    bool isDialog() const { return kind_ == Dialog; }
    bool isPage() const { return kind_ == Page; }
    QVariant settings() const { return settings_; }
    void setSettings(const QVariant& settings);
    QQmlComponent* component() const { return component_; }
    void setComponent(QQmlComponent* component);
    QVariantMap properties() const { return properties_; }
    void setProperties(const QVariantMap& properties);
    bool barrierDismissible() const { return barrierDismissible_; }
    void setBarrierDismissible(bool dismissible);
    QColor barrierColor() const { return barrierColor_; }
    void setBarrierColor(const QColor& color);
    int exitDuration() const { return exitDuration_; }
    void setExitDuration(int ms);

    // Off stage: neither painted nor hit-testable, its state kept.
    bool offstage() const { return offstage_; }
    void setOffstage(bool offstage);

    // In its navigator's stack (pushed and not yet popped or removed).
    bool isPresent() const { return present_; }
    // Still has a navigator (present, or popped and still leaving).
    bool isAttached() const { return !navigator_.isNull(); }
    bool isCurrent() const;
    bool isExiting() const { return !present_ && !navigator_.isNull(); }
    RouteNavigator* navigator() const;
    QQuickItem* item() const { return item_; }

    bool isCompleted() const { return result_.has_value(); }
    QVariant result() const { return result_.value_or(QVariant()); }

    // Pop guards placed inside this route's content.
    bool canPopWithoutAsking() const;
    QList<PopGuard*> popGuards() const;

    // Closes this route with a result: pops it when it is the top route, else removes it.
    Q_INVOKABLE void close(const QVariant& result = {});

signals:
    void nameChanged();
    void kindChanged();
    void settingsChanged();
    void componentChanged();
    void propertiesChanged();
    void barrierChanged();
    void exitDurationChanged();
    void offstageChanged();
    void stateChanged();
    void itemChanged();
    // The route left the stack with this result (null when removed without one).
    void finished(const QVariant& result);
    // The route left the stack and its exit (if any) begins.
    void exitStarted();

private:
    friend class RouteNavigator;
    friend class PopGuard;

    void complete(const QVariant& result);

    QString name_;
    Kind kind_ = Page;
    QVariant settings_;
    QPointer<QQmlComponent> component_;
    QVariantMap properties_;
    bool barrierDismissible_ = true;
    QColor barrierColor_ = QColor::fromRgbF(0, 0, 0, 0.22);
    int exitDuration_ = 0;
    bool offstage_ = false;
    bool present_ = false;
    bool ownedByNavigator_ = false;
    QPointer<RouteNavigator> navigator_;
    QPointer<QQuickItem> frame_;
    QPointer<QQuickItem> item_;
    std::optional<QVariant> result_;
    QList<QPointer<PopGuard>> guards_;
};

// Placed inside a route's content: while `canPop` is false, a back request (system Back,
// barrier tap, RouteNavigator::maybePop) does not close the route but emits `popRefused`
// with the result the request carried. Direct pops and removals ignore guards.
class PopGuard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canPop READ canPop WRITE setCanPop NOTIFY canPopChanged)
    Q_PROPERTY(norvek::toolkit::Route* route READ route NOTIFY routeChanged)
public:
    explicit PopGuard(QQuickItem* parent = nullptr);
    ~PopGuard() override;

    bool canPop() const { return canPop_; }
    void setCanPop(bool canPop);
    Route* route() const { return route_; }

signals:
    void canPopChanged();
    void routeChanged();
    void popRefused(const QVariant& result);

private:
    void attach();

    bool canPop_ = true;
    QPointer<Route> route_;
};

}  // namespace norvek::toolkit

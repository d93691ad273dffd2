#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace norvek::toolkit {

// Work that must not run while the current frame (layout, route callbacks, building the
// scene) is in progress. Everything here runs on the user-interface thread.
class FrameScheduler {
public:
    // Runs `work` once the current frame is over: after the event being handled returns.
    // Skipped when `context` is destroyed before then.
    static void afterFrame(QObject* context, std::function<void()> work);

    // Runs `work` at once when no frame is in progress, otherwise after it.
    static void whenIdle(QObject* context, std::function<void()> work);

    // True while some FrameScope is open.
    static bool inFrame();

    // Marks the code between its construction and destruction as part of a frame; nestable.
    class FrameScope {
    public:
        FrameScope();
        ~FrameScope();
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    };
};

// Whether an item is still shown: alive and placed in a window's scene.
bool isMounted(const QQuickItem* item);

// Captured before an asynchronous wait; `stillMounted()` afterwards tells whether the item is
// still shown and no newer request was started through `renew()` meanwhile.
class MountGuard {
public:
    MountGuard() = default;
    explicit MountGuard(QQuickItem* item, quint64 generation = 0) : item_(item), generation_(generation) {}

    bool stillMounted() const { return isMounted(item_); }
    bool stillCurrent(quint64 generation) const { return stillMounted() && generation == generation_; }
    QQuickItem* item() const { return item_; }

private:
    QPointer<QQuickItem> item_;
    quint64 generation_ = 0;
};

}  // namespace norvek::toolkit

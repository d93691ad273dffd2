#include "shared/toolkit/frame_scheduler.h"

#include <QTimer>

namespace norvek::toolkit {

namespace {
int openFrames = 0;
}

void FrameScheduler::afterFrame(QObject* context, std::function<void()> work) {
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QTimer::singleShot(0, [guard, guarded, work = std::move(work)] {
        if (guarded && !guard) return;
        work();
    });
}

void FrameScheduler::whenIdle(QObject* context, std::function<void()> work) {
    if (inFrame()) {
        afterFrame(context, std::move(work));
    } else {
        work();
    }
}

bool FrameScheduler::inFrame() { return openFrames > 0; }

FrameScheduler::FrameScope::FrameScope() { ++openFrames; }
FrameScheduler::FrameScope::~FrameScope() { --openFrames; }

bool isMounted(const QQuickItem* item) { return item != nullptr && item->window() != nullptr; }

}  // namespace norvek::toolkit

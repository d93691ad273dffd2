#pragma once

#include <QtConcurrent/QtConcurrent>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace norvek::catalog {

template <class Result>
struct WorkerOutcome {
    std::optional<Result> value;
    std::exception_ptr error;
};

template <class Work>
struct CapturingWork {
    Work work;
    WorkerOutcome<std::invoke_result_t<Work&>> operator()() {
        WorkerOutcome<std::invoke_result_t<Work&>> outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    }
};

template <class Result>
QCoro::Task<Result> awaitWorker(QFuture<WorkerOutcome<Result>> future) {
    auto outcome = co_await future;
    if (outcome.error) std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

// Runs work on the thread pool and hands its result or its exception, unchanged, back to the
// awaiting coroutine (the pool itself would wrap a non-Qt exception). Not a coroutine itself:
// the work is moved into the pool before anything is suspended.
template <class Work>
QCoro::Task<std::invoke_result_t<Work&>> runInWorker(Work work) {
    return awaitWorker(QtConcurrent::run(CapturingWork<Work>{std::move(work)}));
}

}  // namespace norvek::catalog

namespace norvek::catalog {

// The same contract on the calling thread: the failure surfaces when the task is awaited.
template <class Work>
QCoro::Task<std::invoke_result_t<Work&>> runInPlace(Work work) {
    WorkerOutcome<std::invoke_result_t<Work&>> outcome = CapturingWork<Work>{std::move(work)}();
    return awaitOutcome(std::move(outcome));
}

template <class Result>
QCoro::Task<Result> awaitOutcome(WorkerOutcome<Result> outcome) {
    if (outcome.error) std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

}  // namespace norvek::catalog

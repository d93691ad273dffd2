#pragma once

#include <QObject>
#include <QThread>

#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace SQLite {
class Database;
}

namespace norvek::offline {

// The one background thread of an opened replica file, owning its one SQLite connection.
// Closures run there in the order sent; their result or failure comes back to the thread that
// made the worker. The connection is opened by the first closure that needs it: the file is
// opened, `setUp` runs (PRAGMAs, migration), and a failure there fails that closure and leaves
// the connection closed for the next one to try again.
class OfflineDatabaseWorker {
public:
    using SetUp = std::function<void(SQLite::Database&)>;

    OfflineDatabaseWorker(std::string path, SetUp setUp);
    ~OfflineDatabaseWorker();  // waits for queued closures, then ends the thread
    OfflineDatabaseWorker(const OfflineDatabaseWorker&) = delete;
    OfflineDatabaseWorker& operator=(const OfflineDatabaseWorker&) = delete;

    const std::string& path() const { return path_; }

    // Awaitable running `fn(connection)` on the worker.
    template <class F>
    auto call(F fn) {
        using Result = std::invoke_result_t<F, SQLite::Database&>;
        using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        struct State {
            std::optional<Stored> value;
            std::exception_ptr error;
        };
        struct Awaiter {
            OfflineDatabaseWorker* worker;
            std::shared_ptr<F> fn;
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) {
                worker->post(
                    [worker = worker, fn = fn, state = state](SQLite::Database* connection,
                                                              std::exception_ptr openError) {
                        try {
                            if (openError) std::rethrow_exception(openError);
                            if constexpr (std::is_void_v<Result>) {
                                (*fn)(*connection);
                                state->value.emplace();
                            } else {
                                state->value.emplace((*fn)(*connection));
                            }
                        } catch (...) {
                            state->error = std::current_exception();
                        }
                    },
                    handle);
            }
            Result await_resume() {
                if (state->error) std::rethrow_exception(state->error);
                if constexpr (!std::is_void_v<Result>) return std::move(*state->value);
            }
        };
        return Awaiter{this, std::make_shared<F>(std::move(fn)), std::make_shared<State>()};
    }

    // Closes the connection after every closure sent before; later closures reopen it.
    void closeConnection();

private:
    using Job = std::function<void(SQLite::Database*, std::exception_ptr)>;
    void post(Job job, std::coroutine_handle<> resume);
    void enqueue(std::function<void()> task);
    // The worker's loop: a plain queue rather than an event loop, since a commit makes several
    // trips and each pass through an event loop costs more than the statement it carries.
    void serve();
    // On the worker: the open connection, opening it first when needed.
    SQLite::Database* connection(std::exception_ptr& error);
    void dropConnection();

    std::string path_;
    SetUp setUp_;
    std::unique_ptr<QObject> home_;  // lives on the creating thread; resumes callers there
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;  // guarded by mutex_
    bool stopping_ = false;                    // guarded by mutex_
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<SQLite::Database> database_;  // touched on the worker only
};

}  // namespace norvek::offline

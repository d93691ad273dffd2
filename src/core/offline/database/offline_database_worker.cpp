#include "core/offline/database/offline_database_worker.h"

#include "core/offline/database/offline_statement_cache.h"

#include <SQLiteCpp/Database.h>

#include <QMetaObject>

namespace norvek::offline {

OfflineDatabaseWorker::OfflineDatabaseWorker(std::string path, SetUp setUp)
    : path_(std::move(path)), setUp_(std::move(setUp)), home_(std::make_unique<QObject>()) {
    thread_.reset(QThread::create([this] { serve(); }));
    thread_->setObjectName(QStringLiteral("norvek.offline.database"));
    thread_->start();
}

OfflineDatabaseWorker::~OfflineDatabaseWorker() {
    // Closures already queued run first; the loop ends once the queue is empty.
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_->wait();
}

void OfflineDatabaseWorker::serve() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;  // stopping, and nothing left to run
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
    dropConnection();
}

void OfflineDatabaseWorker::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void OfflineDatabaseWorker::dropConnection() {
    if (database_) forgetOfflineStatements(*database_);
    database_.reset();
}

void OfflineDatabaseWorker::closeConnection() {
    enqueue([this] { dropConnection(); });
}

void OfflineDatabaseWorker::post(Job job, std::coroutine_handle<> resume) {
    QObject* home = home_.get();
    enqueue([this, job = std::move(job), resume, home] {
        std::exception_ptr openError;
        SQLite::Database* connection = this->connection(openError);
        job(connection, openError);
        QMetaObject::invokeMethod(
            home, [resume] { resume.resume(); }, Qt::QueuedConnection);
    });
}

SQLite::Database* OfflineDatabaseWorker::connection(std::exception_ptr& error) {
    if (database_) return database_.get();
    try {
        auto database = std::make_unique<SQLite::Database>(path_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (setUp_) setUp_(*database);
        database_ = std::move(database);
    } catch (...) {
        error = std::current_exception();
    }
    return database_.get();
}

}  // namespace norvek::offline

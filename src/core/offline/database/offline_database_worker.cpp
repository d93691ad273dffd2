#include "core/offline/database/offline_database_worker.h"

#include "core/offline/database/offline_statement_cache.h"

#include <SQLiteCpp/Database.h>

#include <QMetaObject>

namespace norvek::offline {

OfflineDatabaseWorker::OfflineDatabaseWorker(std::string path, SetUp setUp)
    : path_(std::move(path)), setUp_(std::move(setUp)), workerContext_(new QObject), home_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("norvek.offline.database"));
    workerContext_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, workerContext_, &QObject::deleteLater);
    thread_.start();
}

OfflineDatabaseWorker::~OfflineDatabaseWorker() {
    // Queued closures run first: quit() is handled after the events already posted.
    QMetaObject::invokeMethod(workerContext_, [this] {
        if (database_) forgetOfflineStatements(*database_);
        database_.reset();
        thread_.quit();
    }, Qt::QueuedConnection);
    thread_.wait();
}

void OfflineDatabaseWorker::closeConnection() {
    QMetaObject::invokeMethod(workerContext_, [this] {
        if (database_) forgetOfflineStatements(*database_);
        database_.reset();
    }, Qt::QueuedConnection);
}

void OfflineDatabaseWorker::post(Job job, std::coroutine_handle<> resume) {
    QObject* home = home_.get();
    QMetaObject::invokeMethod(workerContext_, [this, job = std::move(job), resume, home] {
        std::exception_ptr openError;
        SQLite::Database* connection = this->connection(openError);
        job(connection, openError);
        QMetaObject::invokeMethod(home, [resume] { resume.resume(); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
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

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>

namespace norvek::toolkit {

// An asynchronous operation without arguments, handed from C++ state to QML components
// (a retry, a reload). Compare by identity: a new operation is a new AsyncAction.
class AsyncAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AsyncAction is made in C++")
public:
    using Operation = std::function<QCoro::Task<void>()>;

    explicit AsyncAction(Operation operation, QObject* parent = nullptr)
        : QObject(parent), operation_(std::move(operation)) {}

    QCoro::Task<void> run() const {
        if (operation_) return operation_();
        return []() -> QCoro::Task<void> { co_return; }();
    }

private:
    Operation operation_;
};

}  // namespace norvek::toolkit

#include "shared/design_system/pin/pos_pin_authorization_state.h"

#include "shared/design_system/pin/pos_pin_authorization_exception.h"

#include <QLoggingCategory>
#include <QPointer>

namespace norvek::ds {

PosPinAuthorizationState::PosPinAuthorizationState(QObject* parent) : QObject(parent) {}

void PosPinAuthorizationState::setRequiredLength(int length) {
    if (length == requiredLength_) return;
    requiredLength_ = length;
    pin_.clear();
    error_.clear();
    emit changed();
}

void PosPinAuthorizationState::setPolicyReady(bool ready) {
    if (ready == policyReady_) return;
    policyReady_ = ready;
    emit changed();
}

void PosPinAuthorizationState::setCaptureMode(bool capture) {
    if (capture == captureMode_) return;
    captureMode_ = capture;
    if (capture) {
        verify_ = [](QString pin) -> QCoro::Task<QVariant> { co_return QVariant(pin); };
        accept_ = [](const QVariant&) { return true; };
        rejectedMessage_ = kCaptureRejected;
        failureMessage_ = kCaptureFailure;
        checkingMessage_ = kChecking;
    }
    emit changed();
}

void PosPinAuthorizationState::pressDigit(const QString& digit) {
    if (busy_ || !policyReady_) return;
    if (pin_.size() >= requiredLength_) return;
    if (digit.size() != 1 || !digit.at(0).isDigit()) return;
    pin_.append(digit);
    error_.clear();
    emit changed();
    if (pin_.size() == requiredLength_) verifyPin();
}

void PosPinAuthorizationState::backspace() {
    if (busy_ || pin_.isEmpty()) return;
    pin_.chop(1);
    error_.clear();
    emit changed();
}

void PosPinAuthorizationState::clear() {
    if (busy_ || pin_.isEmpty()) return;
    pin_.clear();
    error_.clear();
    emit changed();
}

QCoro::Task<void> PosPinAuthorizationState::verifyPin() {
    if (pin_.size() != requiredLength_) {
        error_ = QStringLiteral("Enter a %1-digit PIN.").arg(requiredLength_);
        emit changed();
        co_return;
    }
    busy_ = true;
    error_.clear();
    emit changed();

    QPointer<PosPinAuthorizationState> self(this);
    const int lengthAtStart = requiredLength_;
    const QString pin = pin_;
    QVariant result;
    QString failure;
    bool failed = false;
    try {
        if (!verify_) throw std::logic_error("no verify action");
        result = co_await verify_(pin);
    } catch (const PosPinAuthorizationException& e) {
        failed = true;
        failure = QString::fromStdString(e.userMessage());
    } catch (...) {
        failed = true;
        failure = QString();
    }
    if (!self || closed_) co_return;
    if (failed) {
        busy_ = false;
        pin_.clear();
        error_ = failure.isEmpty() ? failureMessage_ : failure;
        emit changed();
        co_return;
    }
    if (requiredLength_ != lengthAtStart) {
        busy_ = false;
        emit changed();
        co_return;
    }
    if (!accept_ || !accept_(result)) {
        busy_ = false;
        pin_.clear();
        error_ = rejectedMessage_;
        emit changed();
        co_return;
    }
    closed_ = true;
    emit accepted(result);
}

}  // namespace norvek::ds

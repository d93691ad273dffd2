#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>

namespace norvek::ds {

// The rules of the PIN authorisation dialog: it collects exactly the policy's number of
// digits, hands them to the caller's verify action and either completes with the accepted
// result or stays open with a sentence. The PIN itself is never exposed, only its length.
class PosPinAuthorizationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int filled READ filled NOTIFY changed)
    Q_PROPERTY(int requiredLength READ requiredLength WRITE setRequiredLength NOTIFY changed)
    Q_PROPERTY(bool policyReady READ policyReady WRITE setPolicyReady NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY changed)
    Q_PROPERTY(bool keypadEnabled READ keypadEnabled NOTIFY changed)
    Q_PROPERTY(bool closeEnabled READ closeEnabled NOTIFY changed)
    Q_PROPERTY(QString rejectedMessage MEMBER rejectedMessage_ NOTIFY changed)
    Q_PROPERTY(QString failureMessage MEMBER failureMessage_ NOTIFY changed)
    Q_PROPERTY(QString checkingMessage MEMBER checkingMessage_ NOTIFY changed)
    Q_PROPERTY(bool captureMode READ captureMode WRITE setCaptureMode NOTIFY changed)

public:
    using Verify = std::function<QCoro::Task<QVariant>(QString pin)>;
    using Accept = std::function<bool(const QVariant& result)>;

    static constexpr int kDefaultLength = 4;
    static inline const QString kCaptureRejected = QStringLiteral("This PIN cannot approve this action.");
    static inline const QString kCaptureFailure = QStringLiteral("Could not capture the PIN.");
    static inline const QString kChecking = QStringLiteral("Checking PIN…");

    explicit PosPinAuthorizationState(QObject* parent = nullptr);

    void setVerify(Verify verify) { verify_ = std::move(verify); }
    void setAccept(Accept accept) { accept_ = std::move(accept); }

    int filled() const { return int(pin_.size()); }
    int requiredLength() const { return requiredLength_; }
    bool policyReady() const { return policyReady_; }
    bool busy() const { return busy_; }
    QString error() const { return error_; }
    QString statusText() const { return busy_ ? checkingMessage_ : error_; }
    bool statusIsError() const { return !busy_ && !error_.isEmpty(); }
    bool keypadEnabled() const { return !busy_ && policyReady_; }
    bool closeEnabled() const { return !busy_; }
    bool captureMode() const { return captureMode_; }

    // A policy change of length empties the PIN and the sentence.
    void setRequiredLength(int length);
    void setPolicyReady(bool ready);
    // Capture: any PIN is returned as it is; the caller must check it itself.
    void setCaptureMode(bool capture);

    Q_INVOKABLE void pressDigit(const QString& digit);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();
    // The dialog went away: a result that arrives later is dropped.
    Q_INVOKABLE void dismiss() { closed_ = true; }

signals:
    void changed();
    // Close the dialog with this result.
    void accepted(const QVariant& result);

private:
    QCoro::Task<void> verifyPin();

    QString pin_;
    int requiredLength_ = kDefaultLength;
    bool policyReady_ = true;
    bool busy_ = false;
    bool closed_ = false;
    bool captureMode_ = false;
    QString error_;
    QString rejectedMessage_;
    QString failureMessage_;
    QString checkingMessage_ = kChecking;
    Verify verify_;
    Accept accept_;
};

}  // namespace norvek::ds

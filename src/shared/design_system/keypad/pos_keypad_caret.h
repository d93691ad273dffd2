#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The blinking caret of a keypad read-out: solid right after every change, then flipping
// every 500 ms; always solid while the platform asks for reduced motion.
class PosKeypadCaret : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showCaret READ showCaret WRITE setShowCaret NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY changed)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(bool caretVisible READ caretVisible NOTIFY caretVisibleChanged)

public:
    static constexpr int kBlinkMs = 500;

    explicit PosKeypadCaret(QObject* parent = nullptr);

    bool showCaret() const { return showCaret_; }
    void setShowCaret(bool show);
    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool reduced);
    QString value() const { return value_; }
    void setValue(const QString& value);
    bool caretVisible() const { return visible_; }
    bool blinking() const { return timer_.isActive(); }

    Q_INVOKABLE void restart();

signals:
    void changed();
    void caretVisibleChanged();

private:
    QTimer timer_;
    QString value_;
    bool showCaret_ = false;
    bool reducedMotion_ = false;
    bool visible_ = true;
};

// The keypad entry field's money rules: the currency prefix and the localised decimal mark.
class PosKeypadEntryRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PosKeypadEntryRules(QObject* parent = nullptr) : QObject(parent) {}
    // The prefix and one blank, for an empty amount.
    Q_INVOKABLE static QString currencyPrefix(const QString& currency);
    // Every "." becomes the branch's decimal mark when a currency is set.
    Q_INVOKABLE static QString localiseDecimal(const QString& text, const QString& currency);
};

}  // namespace norvek::ds

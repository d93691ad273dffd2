#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The text of a field, owned by the screen that shows it: the field shows and edits it, the
// screen reads it and may replace it at any time.
class PosTextController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
public:
    using QObject::QObject;

    QString text() const { return text_; }
    void setText(const QString& text);
    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    // New text with the cursor after its last character.
    Q_INVOKABLE void replace(const QString& text);
    Q_INVOKABLE void clear() { replace({}); }

signals:
    void textChanged();
    void cursorPositionChanged();

private:
    QString text_;
    int cursor_ = 0;
};

}  // namespace norvek::ds

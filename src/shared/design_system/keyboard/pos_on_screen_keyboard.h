#pragma once

#include "pos_keyboard_type.h"

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The touch keyboard panel's state and keys: letters with shift and caps lock, a symbols
// page and a numeric pad. It edits nothing itself; every key is reported to the host.
class PosOnScreenKeyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString keyboardKind READ keyboardKind WRITE setKeyboardKind NOTIFY changed)
    Q_PROPERTY(bool signedNumber READ signedNumber WRITE setSignedNumber NOTIFY changed)
    Q_PROPERTY(bool decimalNumber READ decimalNumber WRITE setDecimalNumber NOTIFY changed)
    Q_PROPERTY(bool canNavigate READ canNavigate WRITE setCanNavigate NOTIFY changed)
    Q_PROPERTY(int keyCase READ keyCase NOTIFY changed)
    Q_PROPERTY(bool symbols READ symbols NOTIFY changed)
    Q_PROPERTY(bool extrasShown READ extrasShown NOTIFY changed)
    Q_PROPERTY(QString layoutName READ layoutName NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList numericCells READ numericCells NOTIFY changed)
    Q_PROPERTY(QString numericEnterLabel READ numericEnterLabel NOTIFY changed)

public:
    enum Case { lower, shift, capsLock };
    Q_ENUM(Case)

    explicit PosOnScreenKeyboard(QObject* parent = nullptr);

    static int minimumWidthFor(const PosKeyboardType& type);
    static int preferredWidthFor(const PosKeyboardType& type);
    // Extra keys of the numeric pad for a number, phone or date-time type.
    static QStringList numericExtras(const PosKeyboardType& type);

    PosKeyboardType keyboardType() const { return type_; }
    void setKeyboardType(const PosKeyboardType& type);
    QString keyboardKind() const;
    void setKeyboardKind(const QString& kind);
    bool signedNumber() const { return type_.isSigned; }
    void setSignedNumber(bool value);
    bool decimalNumber() const { return type_.isDecimal; }
    void setDecimalNumber(bool value);
    bool canNavigate() const { return canNavigate_; }
    void setCanNavigate(bool value);

    int keyCase() const { return case_; }
    bool symbols() const { return symbols_; }
    bool extrasShown() const { return extrasShown_; }
    QString layoutName() const;
    // Letters and symbols: rows of keys; each key a map with id, face, icon, flex, role,
    // selected, label (announced) and tooltip.
    QVariantList rows() const;
    // The numeric pad's left block: twelve cells in reading order (an empty cell has no id).
    QVariantList numericCells() const;
    QString numericEnterLabel() const { return canNavigate_ ? QStringLiteral("Next") : QStringLiteral("Done"); }

    // The sum of the flex shares of one row.
    Q_INVOKABLE static int flexTotal(const QVariantList& row);

    // A tap on the key with this identity ("pos-key-a", "pos-key-shift", ...).
    Q_INVOKABLE void pressKey(const QString& id);

signals:
    void changed();
    void insertRequested(const QString& text);
    void backspaceRequested();
    void enterRequested();
    void previousRequested();
    void nextRequested();
    void closeRequested();
    void symbolsChanged(bool symbols);

private:
    void reset();

    PosKeyboardType type_;
    bool canNavigate_ = false;
    Case case_ = lower;
    bool symbols_ = false;
    bool extrasShown_ = false;
};

}  // namespace norvek::ds

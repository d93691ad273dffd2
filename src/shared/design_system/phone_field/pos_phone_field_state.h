#pragma once

#include "shared/phone/pos_phone_numbers.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The phone field's state: the chosen country, the national number in its box, and the
// international text it writes for the caller. A number that was not edited is written back
// exactly as it was stored; a pasted international number moves the field to its country.
class PosPhoneFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The caller's text. Setting a text other than the one last written reads it again.
    Q_PROPERTY(QString storedText READ written WRITE setStoredText NOTIFY changed)
    Q_PROPERTY(QString country READ country NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString dialCode READ dialCode NOTIFY changed)
    Q_PROPERTY(QString prefixText READ prefixText NOTIFY changed)
    Q_PROPERTY(QString countryKey READ countryKey NOTIFY changed)
    Q_PROPERTY(QString countryLabel READ countryLabel NOTIFY changed)
    Q_PROPERTY(QString countryAnnouncement READ countryAnnouncement NOTIFY changed)
    Q_PROPERTY(bool flagGlyphs READ flagGlyphs WRITE setFlagGlyphs NOTIFY changed)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY changed)
    Q_PROPERTY(int numberMaxLength READ numberMaxLength NOTIFY changed)
    Q_PROPERTY(QVariantList countries READ countries CONSTANT)
public:
    explicit PosPhoneFieldState(QObject* parent = nullptr);

    QString written() const { return written_; }
    void setStoredText(const QString& text);
    QString country() const { return QString::fromStdString(country_); }
    QString number() const { return number_; }
    QString dialCode() const;
    QString prefixText() const { return QStringLiteral("+") + dialCode(); }
    QString countryKey() const { return QStringLiteral("phone-country-") + country(); }
    // The flag and the ISO code where flags are drawn, else the ISO code alone.
    QString countryLabel() const;
    QString countryAnnouncement() const;
    bool flagGlyphs() const { return flagGlyphs_; }
    void setFlagGlyphs(bool on);
    // The caller's limit of the whole text; -1 for none.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // What the number box may hold (32767 without a limit).
    int numberMaxLength() const;
    // Every country in picker order: { value (ISO code), text, search, flag }.
    static QVariantList countries();

    // The employee typed or pasted into the number box.
    Q_INVOKABLE void editNumber(const QString& text);
    // The employee chose a country.
    Q_INVOKABLE void chooseCountry(const QString& iso);
    // "name +code ISO": what a search for a country matches.
    Q_INVOKABLE static QString searchLabelOf(const QString& iso);
    // Reads a stored text afresh (a screen set it, or the field got another controller).
    Q_INVOKABLE void read(const QString& text);

signals:
    void changed();
    // The field wrote this text; the caller's text follows it.
    void wrote(const QString& text);

private:
    void edit(const std::string& country, const QString& number, bool typed);

    std::string country_;
    QString number_;
    norvek::phone::PosPhoneParts origin_;
    QString stored_;
    QString written_;
    int maxLength_ = -1;
    bool flagGlyphs_ = false;
};

}  // namespace norvek::ds

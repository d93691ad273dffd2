#include "pos_on_screen_keyboard.h"

#include "shared/design_system/pos_haptics.h"

#include <QVariantMap>

namespace norvek::ds {

namespace {

using Kind = PosKeyboardType::Kind;

QVariantMap textKey(const QString& face, const QString& id, int flex = 1,
                    const QString& role = QStringLiteral("character"), const QString& label = {}) {
    QString announced = label;
    if (announced.isEmpty()) announced = face == QLatin1String("Space") ? face : QStringLiteral("Type ") + face;
    return {{"id", id},     {"face", face},      {"icon", 0},          {"flex", flex},
            {"role", role}, {"selected", false}, {"label", announced}, {"tooltip", QString()}};
}

QVariantMap textKey(const QString& face) { return textKey(face, QStringLiteral("pos-key-") + face); }

QVariantMap iconKey(int icon, const QString& id, const QString& label, const QString& tooltip, int flex = 1,
                    const QString& role = QStringLiteral("function"), bool selected = false) {
    return {{"id", id},     {"face", QString()},    {"icon", icon},   {"flex", flex},
            {"role", role}, {"selected", selected}, {"label", label}, {"tooltip", tooltip}};
}

QVariantMap emptyCell() { return {{"id", QString()}, {"flex", 1}}; }

// Line icon code points.
constexpr int kShiftIcon = 0xF000E;
constexpr int kCapsIcon = 0xF0050;
constexpr int kBackspaceIcon = 0xF000F;
constexpr int kEnterIcon = 0xF0054;

QVariantMap backspaceKey(int flex) {
    return iconKey(kBackspaceIcon, QStringLiteral("pos-key-backspace"), QStringLiteral("Backspace"),
                   QStringLiteral("Backspace"), flex);
}

QVariantMap enterKey(int flex) {
    return iconKey(kEnterIcon, QStringLiteral("pos-key-enter"), QStringLiteral("Enter"), QStringLiteral("Enter"), flex,
                   QStringLiteral("action"));
}

QVariantMap spaceKey() { return textKey(QStringLiteral("Space"), QStringLiteral("pos-key-space"), 6); }

QVariantList row(std::initializer_list<const char*> faces) {
    QVariantList out;
    for (const char* face : faces) out.append(textKey(QString::fromUtf8(face)));
    return out;
}

}  // namespace

PosOnScreenKeyboard::PosOnScreenKeyboard(QObject* parent) : QObject(parent) {}

int PosOnScreenKeyboard::minimumWidthFor(const PosKeyboardType& type) {
    const int keys = type.isNumeric() ? 4 : 10;
    return keys * 44 + (keys - 1) * 6 + 20;
}

int PosOnScreenKeyboard::preferredWidthFor(const PosKeyboardType& type) { return type.isNumeric() ? 580 : 920; }

QStringList PosOnScreenKeyboard::numericExtras(const PosKeyboardType& type) {
    switch (type.kind) {
    case Kind::number: {
        QStringList out{QStringLiteral(".")};
        if (type.isSigned) out << QStringLiteral("-");
        if (!(type.isSigned && !type.isDecimal)) out << QStringLiteral(",");
        return out;
    }
    case Kind::phone: return {"+", "*", "#", "(", ")", "-", ".", ",", "/"};
    case Kind::datetime: return {"-", "/", ":"};
    default: return {};
    }
}

void PosOnScreenKeyboard::reset() {
    case_ = lower;
    symbols_ = false;
    extrasShown_ = false;
}

void PosOnScreenKeyboard::setKeyboardType(const PosKeyboardType& type) {
    if (type_ == type) return;
    type_ = type;
    reset();
    emit changed();
}

QString PosOnScreenKeyboard::keyboardKind() const {
    static const char* names[] = {"", "text", "multiline", "number", "phone", "datetime", "email", "url"};
    return QString::fromLatin1(names[int(type_.kind)]);
}

void PosOnScreenKeyboard::setKeyboardKind(const QString& kind) {
    setKeyboardType(PosKeyboardType::fromName(kind, type_.isSigned, type_.isDecimal));
}

void PosOnScreenKeyboard::setSignedNumber(bool value) {
    auto type = type_;
    type.isSigned = value;
    setKeyboardType(type);
}

void PosOnScreenKeyboard::setDecimalNumber(bool value) {
    auto type = type_;
    type.isDecimal = value;
    setKeyboardType(type);
}

void PosOnScreenKeyboard::setCanNavigate(bool value) {
    if (canNavigate_ == value) return;
    canNavigate_ = value;
    emit changed();
}

QString PosOnScreenKeyboard::layoutName() const {
    if (type_.isNumeric()) return QStringLiteral("numeric");
    return symbols_ ? QStringLiteral("symbols") : QStringLiteral("letters");
}

QVariantList PosOnScreenKeyboard::rows() const {
    if (type_.isNumeric()) return {};
    if (symbols_) {
        QVariantList fifth = row({"/", "?", "R", "\u20AC", "\u00A3", "\u00A5"});
        QVariantList sixth{
            textKey(QStringLiteral("ABC"), QStringLiteral("pos-key-letters"), 2, QStringLiteral("function")),
            spaceKey(), backspaceKey(2), enterKey(2)};
        return {row({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}),
                row({"!", "@", "#", "$", "%", "^", "&", "*", "(", ")"}),
                row({"`", "~", "-", "_", "=", "+", "[", "]", "{", "}"}),
                row({"\\", "|", ";", ":", "'", "\"", ",", ".", "<", ">"}),
                fifth,
                sixth};
    }
    const auto letters = [this](const char* chars) {
        QVariantList out;
        for (const char* c = chars; *c; ++c) {
            const QString letter = QString(QLatin1Char(*c));
            out.append(textKey(case_ == lower ? letter : letter.toUpper(), QStringLiteral("pos-key-") + letter));
        }
        return out;
    };
    QVariantList third;
    third.append(case_ == capsLock
                     ? iconKey(kCapsIcon, QStringLiteral("pos-key-shift"), QStringLiteral("Turn off Caps Lock"),
                               QStringLiteral("Caps Lock on"), 2, QStringLiteral("function"), true)
                     : iconKey(kShiftIcon, QStringLiteral("pos-key-shift"), QStringLiteral("Shift"),
                               QStringLiteral("Shift"), 2, QStringLiteral("function"), case_ != lower));
    third.append(letters("zxcvbnm"));
    third.append(backspaceKey(2));
    QVariantList fourth{
        textKey(QStringLiteral("?123"), QStringLiteral("pos-key-symbols"), 2, QStringLiteral("function")),
        textKey(QStringLiteral(",")), spaceKey(), textKey(QStringLiteral(".")), enterKey(2)};
    return {letters("qwertyuiop"), letters("asdfghjkl"), third, fourth};
}

QVariantList PosOnScreenKeyboard::numericCells() const {
    if (!type_.isNumeric()) return {};
    const QStringList extras = numericExtras(type_);
    QVariantList out;
    if (extrasShown_ && extras.size() > 2) {
        for (int i = 0; i < 9; ++i) out.append(i < extras.size() ? textKey(extras[i]) : emptyCell());
    } else {
        for (int digit = 1; digit <= 9; ++digit) out.append(textKey(QString::number(digit)));
    }
    if (extras.size() > 2) {
        out.append(extrasShown_
                       ? textKey(QStringLiteral("123"), QStringLiteral("pos-key-numeric-extras"), 1,
                                 QStringLiteral("function"), QStringLiteral("Digits"))
                       : textKey(extras.mid(0, 3).join(QLatin1Char(' ')), QStringLiteral("pos-key-numeric-extras"), 1,
                                 QStringLiteral("function"), QStringLiteral("More symbols")));
    } else if (extras.size() == 2) {
        out.append(textKey(extras[1]));
    } else {
        out.append(emptyCell());
    }
    out.append(textKey(QStringLiteral("0")));
    out.append(!extrasShown_ && !extras.isEmpty() ? textKey(extras[0]) : emptyCell());
    return out;
}

int PosOnScreenKeyboard::flexTotal(const QVariantList& row) {
    int total = 0;
    for (const auto& key : row) total += key.toMap().value(QStringLiteral("flex"), 1).toInt();
    return total;
}

void PosOnScreenKeyboard::pressKey(const QString& id) {
    static const QString prefix = QStringLiteral("pos-key-");
    if (!id.startsWith(prefix)) return;
    const QString name = id.mid(prefix.size());
    // Keys play the selection click; the navigation row does not.
    const bool navigation =
        name == QLatin1String("previous") || name == QLatin1String("next") || name == QLatin1String("close");
    if (!navigation && PosHaptics::isEnabled()) PosHaptics().selectionClick();

    if (name == QLatin1String("previous"))
        emit previousRequested();
    else if (name == QLatin1String("next"))
        emit nextRequested();
    else if (name == QLatin1String("close"))
        emit closeRequested();
    else if (name == QLatin1String("backspace"))
        emit backspaceRequested();
    else if (name == QLatin1String("enter"))
        emit enterRequested();
    else if (name == QLatin1String("space"))
        emit insertRequested(QStringLiteral(" "));
    else if (name == QLatin1String("shift")) {
        case_ = case_ == lower ? shift : case_ == shift ? capsLock : lower;
        emit changed();
    } else if (name == QLatin1String("symbols") || name == QLatin1String("letters")) {
        symbols_ = name == QLatin1String("symbols");
        emit changed();
        emit symbolsChanged(symbols_);
    } else if (name == QLatin1String("numeric-extras")) {
        extrasShown_ = !extrasShown_;
        emit changed();
    } else if (!type_.isNumeric() && !symbols_ && name.size() == 1 && name[0] >= QLatin1Char('a') &&
               name[0] <= QLatin1Char('z')) {
        emit insertRequested(case_ == lower ? name : name.toUpper());
        if (case_ == shift) {
            case_ = lower;
            emit changed();
        }
    } else {
        emit insertRequested(name);
    }
}

}  // namespace norvek::ds

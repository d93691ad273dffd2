#include "shared/design_system/attention/pos_status_tag_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace norvek::ds {
namespace {

const QRegularExpression& separatorRuns() {
    static const QRegularExpression runs(QStringLiteral("[_-]+"));
    return runs;
}

struct Tone {
    const char* name;
    QRgb lightText, darkText, lightFill, darkFill;
};

constexpr Tone kFixed[] = {
    {"paid", 0xFF226A38, 0xFF4ADE80, 0, 0},
    {"success", 0xFF226A38, 0xFF4ADE80, 0xFFEDF7EF, 0xFF1C3324},
    {"warning", 0xFFC66A16, 0xFFFBBF24, 0xFFF9EFE5, 0xFF362F1C},
    {"danger", 0xFFDC2626, 0xFFF87171, 0xFFFFF1F2, 0xFF351F27},
    {"accent", 0xFF1E40AF, 0xFFFFFFFF, 0, 0},
};

const Tone* fixedTone(const QString& tone) {
    for (const auto& t : kFixed)
        if (tone == QLatin1String(t.name)) return &t;
    return nullptr;
}

}  // namespace

QString posEnumLabel(const QString& status) {
    const QString trimmed = status.trimmed();
    if (trimmed.isEmpty()) return QString(QChar(0x2014));
    QString spaced = trimmed;
    spaced.replace(separatorRuns(), QStringLiteral(" "));
    const bool mixedCase = spaced != spaced.toLower() && spaced != spaced.toUpper();
    if (spaced == trimmed && mixedCase) return trimmed;
    QString label = spaced.toLower();
    label[0] = label[0].toUpper();
    return label;
}

QString PosStatusTagRules::normalise(const QString& status) {
    QString normal = status.trimmed().toLower();
    normal.replace(separatorRuns(), QStringLiteral(" "));
    return normal;
}

QString PosStatusTagRules::tone(const QString& status) {
    static const QStringList success{"active", "approved", "completed", "posted", "received", "reconciled"};
    static const QStringList warning{"needs attention", "pending", "pending approval", "scheduled",
                                     "paused",          "overdue", "partially paid"};
    static const QStringList danger{"failed", "rejected", "blocked", "error"};
    const QString normal = normalise(status);
    if (normal == QLatin1String("unpaid")) return QStringLiteral("unpaid");
    if (normal == QLatin1String("paid")) return QStringLiteral("paid");
    if (normal == QLatin1String("online")) return QStringLiteral("accent");
    if (success.contains(normal)) return QStringLiteral("success");
    if (warning.contains(normal)) return QStringLiteral("warning");
    if (danger.contains(normal)) return QStringLiteral("danger");
    return QStringLiteral("neutral");
}

QColor PosStatusTagRules::toneText(const QString& tone, bool dark) {
    const Tone* t = fixedTone(tone);
    return t ? QColor::fromRgba(dark ? t->darkText : t->lightText) : QColor();
}

QColor PosStatusTagRules::toneFill(const QString& tone, bool dark) {
    const Tone* t = fixedTone(tone);
    if (!t || !t->lightFill) return QColor();
    return QColor::fromRgba(dark ? t->darkFill : t->lightFill);
}

QString PosStatusTagRules::toneTextRole(const QString& tone) {
    if (tone == QLatin1String("unpaid")) return QStringLiteral("unpaidTagText");
    if (tone == QLatin1String("neutral")) return QStringLiteral("textMuted");
    return {};
}

QString PosStatusTagRules::toneFillRole(const QString& tone) {
    if (tone == QLatin1String("unpaid")) return QStringLiteral("unpaidTagSurface");
    if (tone == QLatin1String("accent")) return QStringLiteral("accentSurface");
    if (tone == QLatin1String("neutral") || tone == QLatin1String("paid")) return QStringLiteral("surfaceMuted");
    return {};
}

QColor PosStatusTagRules::over(const QColor& colour, double alpha, const QColor& under) {
    const double a = std::clamp(alpha * colour.alphaF(), 0.0, 1.0);
    return QColor::fromRgbF(float(colour.redF() * a + under.redF() * (1 - a)),
                            float(colour.greenF() * a + under.greenF() * (1 - a)),
                            float(colour.blueF() * a + under.blueF() * (1 - a)), under.alphaF());
}

QString PosStatusTagRules::badgeText(int count) {
    if (count < 1) return {};
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

QString PosStatusTagRules::attentionLabel(int count) {
    return QString::number(count) + QStringLiteral(" items need attention");
}

}  // namespace norvek::ds

#include "shared/design_system/records/pos_record_action_glyph.h"

#include <QVariantMap>

#include <initializer_list>

namespace norvek::ds {
namespace {

struct GlyphRule {
    std::initializer_list<const char*> keywords;
    const char* path;
};

const GlyphRule kRules[] = {
    {{"trash", "delete", "remove"}, "M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3"},
    {{"edit", "rename"}, "M4 20h4L19 9l-4-4L4 16zM13.5 6.5l4 4"},
    {{"duplicate", "copy"}, "M9 9h11v11H9zM5 15H4V4h11v1"},
    {{"restore", "reopen", "unarchive"}, "M9 14L4 9l5-5M4 9h11a5 5 0 0 1 0 10h-3"},
    {{"archive"}, "M3 4h18v4H3zM5 8v12h14V8M10 12h4"},
    {{"important"}, "M12 3l2.8 5.7 6.2.9-4.5 4.4 1 6.2-5.5-2.9-5.5 2.9 1-6.2L3 9.6l6.2-.9z"},
    {{"export", "download"}, "M12 4v11M7 10l5 5 5-5M5 20h14"},
    {{"import", "upload"}, "M12 20V9M7 14l5-5 5 5M5 4h14"},
    {{"print", "reprint"}, "M6 9V3h12v6M6 17H4v-8h16v8h-2M8 14h8v7H8z"},
    {{"payment", "repay", "cash", "deposit"}, "M3 7h18v10H3zM12 9.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 1 0 0-5"},
    {{"publish", "send"}, "M4 12l16-8-6 16-3-7z"},
    {{"acknowledge", "finish", "approve"}, "M5 12l5 5 9-10"},
    {{"adjust", "stock"}, "M4 7h10M18 7h2M4 17h4M12 17h8M14 5v4M8 15v4"},
    {{"sync"}, "M4 12a8 8 0 0 1 14-5l2 2M20 12a8 8 0 0 1-14 5l-2-2M20 4v5h-5M4 20v-5h5"},
    {{"cancel", "no show", "reject", "void"}, "M12 3a9 9 0 1 0 0 18 9 9 0 1 0 0-18M9 9l6 6M15 9l-6 6"},
};

constexpr const char* kDefaultGlyph = "M14 4h6v6M20 4l-9 9M18 14v6H4V6h6";

bool matches(const QString& label, const char* keyword) {
    const QString word = QString::fromLatin1(keyword);
    return label.startsWith(word) || label.contains(QLatin1Char(' ') + word);
}

}  // namespace

QString posRecordActionGlyph(const QString& label) {
    const QString lower = label.toLower();
    for (const auto& rule : kRules)
        for (const char* keyword : rule.keywords)
            if (matches(lower, keyword)) return QString::fromLatin1(rule.path);
    return QString::fromLatin1(kDefaultGlyph);
}

QVariantList PosRecordActionsRules::rows(const QVariantList& actions) {
    QVariantList plain;
    QVariantList destructive;
    for (const QVariant& action : actions) {
        QVariantMap row = action.toMap();
        if (row.value(QStringLiteral("glyph")).toString().isEmpty())
            row.insert(QStringLiteral("glyph"), posRecordActionGlyph(row.value(QStringLiteral("label")).toString()));
        (row.value(QStringLiteral("destructive")).toBool() ? destructive : plain) << row;
    }
    return plain + destructive;
}

}  // namespace norvek::ds

#include "shared/design_system/pos_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace norvek::ds {

namespace {

// Where the fonts-inter package puts the files; NORVEK_FONT_DIR overrides it.
QStringList fontFolders() {
    QStringList folders;
    const QString own = qEnvironmentVariable("NORVEK_FONT_DIR");
    if (!own.isEmpty()) folders << own;
    folders << QStringLiteral("/usr/share/fonts/opentype/inter") << QStringLiteral("/usr/share/fonts/truetype/inter");
    return folders;
}

}  // namespace

QStringList PosFonts::families() {
    return {QString::fromLatin1(kFamily), QStringLiteral("Inter"), QStringLiteral("Segoe UI"), QStringLiteral("Arial")};
}

bool PosFonts::load() {
    static const bool loaded = [] {
        bool any = false;
        for (const QString& folder : fontFolders()) {
            const QDir dir(folder);
            for (const QString& file : dir.entryList({QStringLiteral("Inter-*.otf"), QStringLiteral("Inter-*.ttf")})) {
                if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) any = true;
            }
            if (any) break;
        }
        QFont::insertSubstitutions(QString::fromLatin1(kFamily), families().mid(1));
        return any;
    }();
    return loaded && QFontDatabase::families().contains(QStringLiteral("Inter"));
}

}  // namespace norvek::ds

#include "shared/design_system/fields/pos_field_line_height_cache.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace norvek::ds {

PosFieldLineHeightCache::PosFieldLineHeightCache(Measure measure)
    : measure_(measure ? std::move(measure) : Measure(&PosFieldLineHeightCache::measureLineHeight)) {}

double PosFieldLineHeightCache::resolve(const PosTextStyle& style, double scale) {
    const Qt::LayoutDirection direction = Qt::LeftToRight;
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.direction == direction && e.scale == scale && e.style == style;
    });
    if (found != entries_.end()) {
        // Move to the most recently used end.
        entries_.splice(entries_.end(), entries_, found);
        return entries_.back().height;
    }
    const double height = measure_(style, scale, direction);
    entries_.push_back(Entry{direction, scale, style, height});
    if (entries_.size() > static_cast<size_t>(kCapacity)) entries_.pop_front();
    return height;
}

bool PosFieldLineHeightCache::contains(const PosTextStyle& style, double scale) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.direction == Qt::LeftToRight && e.scale == scale && e.style == style;
    });
}

PosFieldLineHeightCache& PosFieldLineHeightCache::shared() {
    static PosFieldLineHeightCache* cache = [] {
        auto* created = new PosFieldLineHeightCache();
        // Heights measured with the old fonts are wrong once the system fonts change.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [created] { created->clear(); });
        }
        return created;
    }();
    return *cache;
}

double PosFieldLineHeightCache::measureLineHeight(const PosTextStyle& style, double scale,
                                                  Qt::LayoutDirection direction) {
    const double factor = scale > 0 ? scale : 1.0;
    // A style with a set line height lays every line out at that height.
    if (style.lineHeight > 0) return style.lineHeight * factor;
    QFont font = style.font();
    font.setPixelSize(std::max(1, qRound(style.size * factor)));
    QTextLayout layout(QStringLiteral(" "), font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.isValid() ? line.height() : 0;
}

}  // namespace norvek::ds

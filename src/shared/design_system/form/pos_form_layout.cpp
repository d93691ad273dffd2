#include "shared/design_system/form/pos_form_layout.h"

#include "shared/design_system/fields/pos_modal_field_scope.h"
#include "shared/toolkit/scope.h"

#include <set>

namespace norvek::ds {

namespace {

constexpr qreal kGap = 20;
constexpr qreal kPickerColumnGap = 10;
constexpr qreal kChoiceRowGap = 8;

}  // namespace

PosFormLayout::PosFormLayout(QQuickItem* parent) : QQuickItem(parent) {
    modalTracker_ = norvek::toolkit::ScopeTracker::of<PosModalFieldScope>(this, this);
    connect(modalTracker_, &norvek::toolkit::ScopeTracker::changed, this, &PosFormLayout::relayout);
    connect(this, &PosFormLayout::layoutChanged, this, &PosFormLayout::relayout);
}

void PosFormLayout::setMode(Mode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    emit layoutChanged();
}

void PosFormLayout::setTwoColumnMinWidth(qreal width) {
    if (qFuzzyCompare(twoColumnMinWidth_, width)) return;
    twoColumnMinWidth_ = width;
    emit layoutChanged();
}

void PosFormLayout::setFullWidthIndices(const QList<int>& indices) {
    if (fullWidthIndices_ == indices) return;
    fullWidthIndices_ = indices;
    emit layoutChanged();
}

void PosFormLayout::setDropSpacers(bool drop) {
    if (dropSpacers_ == drop) return;
    dropSpacers_ = drop;
    emit layoutChanged();
}

void PosFormLayout::setTextScale(qreal scale) {
    if (qFuzzyCompare(textScale_, scale)) return;
    textScale_ = scale;
    emit layoutChanged();
}

qreal PosFormLayout::gap() const { return posFormColumnGap(PosModalFieldScope::of(this)); }

bool PosFormLayout::isSpacer(const QQuickItem* item) {
    // A plain box with a size and nothing inside.
    return item && qstrcmp(item->metaObject()->className(), "QQuickItem") == 0 && item->childItems().isEmpty();
}

PosFormChild PosFormLayout::describe(const QQuickItem* item) {
    PosFormChild child;
    if (!item) return child;
    const QString kind = item->property("posFormKind").toString();
    const bool textField = kind == QLatin1String("textField") ||
                           QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("PosTextField"));
    if (textField) {
        child.kind = PosFormChild::Kind::TextField;
        child.widthFill = item->property("fieldWidth").toString() == QLatin1String("fill");
        const QVariant minLines = item->property("minLines");
        const QVariant maxLines = item->property("maxLines");
        if (minLines.isValid()) child.minLines = minLines.toInt();
        if (maxLines.isValid()) child.maxLines = maxLines.toInt();
    } else if (kind == QLatin1String("checkboxTile")) {
        child.kind = PosFormChild::Kind::CheckboxTile;
    } else if (kind == QLatin1String("switchTile")) {
        child.kind = PosFormChild::Kind::SwitchTile;
    } else if (kind == QLatin1String("choiceGroup")) {
        child.kind = PosFormChild::Kind::ChoiceGroup;
    } else if (kind == QLatin1String("span")) {
        child.kind = PosFormChild::Kind::Span;
    } else if (isSpacer(item)) {
        child.kind = PosFormChild::Kind::Spacer;
    }
    return child;
}

QList<PosFormLayout::Unit> PosFormLayout::units() const {
    QList<QQuickItem*> items;
    std::vector<PosFormChild> children;
    for (QQuickItem* item : childItems()) {
        if (item->inherits("QQuickRepeater")) continue;  // its delegates are children of their own
        const PosFormChild child = describe(item);
        if (mode_ == FieldColumn && dropSpacers_ && child.kind == PosFormChild::Kind::Spacer) continue;
        items << item;
        children.push_back(child);
    }
    QList<Unit> out;
    if (mode_ == PickerGrid || mode_ == ChoiceGroup) {
        for (int i = 0; i < items.size(); ++i) out.push_back({{items[i]}, children[size_t(i)]});
        return out;
    }
    for (const auto& group : posGroupFormChoices(children)) {
        Unit unit;
        for (int index : group) unit.items << items[index];
        unit.child =
            group.size() > 1 ? PosFormChild{.kind = PosFormChild::Kind::ChoiceGroup} : children[size_t(group.front())];
        out.push_back(unit);
    }
    return out;
}

qreal PosFormLayout::heightOf(QQuickItem* item) {
    const qreal implicit = item->implicitHeight();
    if (implicit > 0) item->setHeight(implicit);
    return item->height();
}

void PosFormLayout::watch(QQuickItem* item) {
    connect(item, &QQuickItem::implicitHeightChanged, this, &PosFormLayout::relayout, Qt::UniqueConnection);
}

qreal PosFormLayout::placeChoices(const QList<QQuickItem*>& items, qreal x, qreal y, qreal width) {
    const int count = int(items.size());
    const qreal childWidth = posChoiceGroupChildWidth(count, width);
    std::vector<qreal> widths(size_t(count), childWidth);
    std::vector<qreal> heights;
    for (QQuickItem* item : items) {
        item->setWidth(childWidth);
        heights.push_back(heightOf(item));
    }
    const auto cells = posFlowCells(widths, heights, width, kGap, kChoiceRowGap);
    qreal bottom = 0;
    for (int i = 0; i < count; ++i) {
        items[i]->setPosition({x + cells[size_t(i)].x, y + cells[size_t(i)].y});
        bottom = std::max(bottom, cells[size_t(i)].y + heights[size_t(i)]);
    }
    return bottom;
}

void PosFormLayout::arrange() {
    if (arranging_) return;
    arranging_ = true;
    const qreal total = width();
    const QList<Unit> list = units();
    for (const Unit& unit : list)
        for (QQuickItem* item : unit.items) watch(item);

    qreal contentHeight = 0;
    if (mode_ == ChoiceGroup) {
        QList<QQuickItem*> items;
        for (const Unit& unit : list) items << unit.items;
        contentHeight = placeChoices(items, 0, 0, total);
    } else if (mode_ == FieldColumn) {
        const qreal step = gap();
        qreal y = 0;
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0) y += step;
            const Unit& unit = list[i];
            if (unit.items.size() > 1) {
                y += placeChoices(unit.items, 0, y, total);
            } else {
                QQuickItem* item = unit.items.front();
                item->setWidth(total);
                item->setPosition({0, y});
                y += heightOf(item);
            }
        }
        contentHeight = y;
    } else {
        std::vector<PosFormChild> children;
        for (const Unit& unit : list) children.push_back(unit.child);
        std::vector<qreal> widths;
        qreal columnGap = kGap;
        if (mode_ == FieldGrid) {
            widths = posFormGridWidths(total, twoColumnMinWidth_, children);
        } else {
            const std::set<int> full(fullWidthIndices_.begin(), fullWidthIndices_.end());
            widths = posPickerGridWidths(total, textScale_, children, full);
            columnGap = kPickerColumnGap;
        }
        // Widths first: a child's height may follow its width.
        std::vector<qreal> heights;
        for (int i = 0; i < list.size(); ++i) {
            const Unit& unit = list[i];
            if (unit.items.size() > 1) {
                heights.push_back(placeChoices(unit.items, 0, 0, widths[size_t(i)]));
            } else {
                unit.items.front()->setWidth(widths[size_t(i)]);
                heights.push_back(heightOf(unit.items.front()));
            }
        }
        const auto cells = posFlowCells(widths, heights, total, columnGap, kGap);
        for (int i = 0; i < list.size(); ++i) {
            const Unit& unit = list[i];
            const auto& cell = cells[size_t(i)];
            if (unit.items.size() > 1) {
                placeChoices(unit.items, cell.x, cell.y, cell.width);
            } else {
                unit.items.front()->setPosition({cell.x, cell.y});
            }
            contentHeight = std::max(contentHeight, cell.y + heights[size_t(i)]);
        }
    }
    setImplicitHeight(contentHeight);
    arranging_ = false;
    emit arranged();
}

void PosFormLayout::relayout() {
    if (isComponentComplete()) polish();
}

void PosFormLayout::updatePolish() { arrange(); }

void PosFormLayout::componentComplete() {
    QQuickItem::componentComplete();
    arrange();
}

void PosFormLayout::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemParentHasChanged) {
        relayout();
    }
}

void PosFormLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // At once, so a parent that reads the new height sees it in the same pass.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()) && isComponentComplete()) arrange();
}

}  // namespace norvek::ds

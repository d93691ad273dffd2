#include "shared/design_system/markers/pos_modal_table_region.h"

#include "shared/design_system/markers/pos_modal_body.h"

#include <QSGSimpleRectNode>

#include <cmath>

namespace norvek::ds {

namespace {

// The hairline under the table: a 1 px line over the child's last pixel row.
class TableRegionDivider : public QQuickItem {
public:
    explicit TableRegionDivider(QQuickItem* parent) : QQuickItem(parent) {
        setFlag(ItemHasContents);
        setZ(1e6);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void setColor(const QColor& color) {
        if (color == color_) return;
        color_ = color;
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        if (!node) node = new QSGSimpleRectNode();
        node->setRect(boundingRect());
        node->setColor(color_);
        return node;
    }

private:
    QColor color_;
};

bool isColumn(const QQuickItem* item) { return item->inherits("QQuickColumn") || item->inherits("QQuickColumnLayout"); }

// An empty spacer: a plain item with nothing in it.
bool isEmptyBox(const QQuickItem* item) {
    return item->childItems().isEmpty() && !(item->flags() & QQuickItem::ItemHasContents) &&
           QByteArray(item->metaObject()->className()) == "QQuickItem";
}

}  // namespace

PosModalTableRegion::PosModalTableRegion(QQuickItem* parent) : QQuickItem(parent) {
    divider_ = new TableRegionDivider(this);
    divider_->setVisible(false);
    rewatch();
}

void PosModalTableRegion::setDividerColor(const QColor& color) {
    if (color == dividerColor_) return;
    dividerColor_ = color;
    emit dividerColorChanged();
    polish();
}

QMarginsF PosModalTableRegion::bleedInsets() const {
    for (QQuickItem* it = parentItem(); it; it = it->parentItem()) {
        if (qobject_cast<PosModalTableRegion*>(it)) return {};  // regions never bleed twice
        auto* body = qobject_cast<PosModalBody*>(it);
        if (!body) continue;
        const QMarginsF padding = body->insets();
        const double contentWidth = body->width() - padding.left() - padding.right();
        if (std::abs(width() - contentWidth) >= 1e-10) return {};
        return {padding.left(), 0, padding.right(), 0};
    }
    return {};
}

bool PosModalTableRegion::hasFollowingContent() const {
    const QQuickItem* through = this;
    for (QQuickItem* it = parentItem(); it; through = it, it = it->parentItem()) {
        if (qobject_cast<PosModalTableRegion*>(it) || qobject_cast<PosModalBody*>(it)) return false;
        if (!isColumn(it)) continue;
        const QList<QQuickItem*> siblings = it->childItems();
        bool after = false;
        for (const QQuickItem* sibling : siblings) {
            if (sibling == through) {
                after = true;
                continue;
            }
            if (!after || !sibling->isVisible() || sibling->height() <= 0 || isEmptyBox(sibling)) continue;
            return true;
        }
    }
    return false;
}

bool PosModalTableRegion::contains(const QPointF& point) const {
    return point.x() >= -bleed_.left() && point.x() <= width() + bleed_.right() && point.y() >= 0 &&
           point.y() <= height();
}

void PosModalTableRegion::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange && data.item != divider_) {
        connect(data.item, &QQuickItem::implicitHeightChanged, this, [this] { polish(); });
        connect(data.item, &QQuickItem::visibleChanged, this, [this] { polish(); });
        polish();
    } else if (change == ItemParentHasChanged) {
        rewatch();
        polish();
    }
}

void PosModalTableRegion::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void PosModalTableRegion::rewatch() {
    for (const auto& c : watched_) disconnect(c);
    watched_.clear();
    // The body's padding and the siblings that follow in a column decide the bleed and the line.
    const QQuickItem* through = this;
    for (QQuickItem* it = parentItem(); it; through = it, it = it->parentItem()) {
        watched_ << connect(it, &QQuickItem::parentChanged, this, [this] {
            rewatch();
            polish();
        });
        if (auto* body = qobject_cast<PosModalBody*>(it)) {
            watched_ << connect(body, &PosModalBody::scopeDataChanged, this, [this] { polish(); });
            watched_ << connect(body, &QQuickItem::widthChanged, this, [this] { polish(); });
            break;
        }
        if (isColumn(it)) {
            watched_ << connect(it, &QQuickItem::childrenChanged, this, [this] {
                rewatch();
                polish();
            });
            for (QQuickItem* sibling : it->childItems()) {
                if (sibling == through) continue;
                watched_ << connect(sibling, &QQuickItem::heightChanged, this, [this] { polish(); });
                watched_ << connect(sibling, &QQuickItem::visibleChanged, this, [this] { polish(); });
            }
        }
    }
}

void PosModalTableRegion::updatePolish() {
    const QMarginsF bleed = bleedInsets();
    if (bleed != bleed_) {
        bleed_ = bleed;
        emit bleedChanged();
    }
    double tallest = 0;
    for (QQuickItem* child : childItems()) {
        if (child == divider_) continue;
        child->setPosition({-bleed_.left(), 0});
        child->setWidth(width() + bleed_.left() + bleed_.right());
        if (child->implicitHeight() > 0) child->setHeight(child->implicitHeight());
        if (child->isVisible()) tallest = std::max(tallest, child->height());
    }
    setImplicitHeight(tallest);
    const bool shown = dividerColor_.isValid() && dividerColor_.alpha() > 0 && hasFollowingContent();
    if (shown != dividerShown_) {
        dividerShown_ = shown;
        emit dividerShownChanged();
    }
    divider_->setVisible(shown);
    if (shown) {
        static_cast<TableRegionDivider*>(divider_)->setColor(dividerColor_);
        divider_->setPosition({-bleed_.left(), std::max(0.0, height() - 1)});
        divider_->setSize({width() + bleed_.left() + bleed_.right(), 1});
    }
}

}  // namespace norvek::ds

#pragma once

#include "shared/design_system/inputs/pos_form_field_layout.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::toolkit {
class ScopeTracker;
}

namespace norvek::ds {

// Places its child items as one of the form layouts: a column, the responsive two-column
// grid, the dense picker grid or a block of choice tiles. Children say what they are through
// a `posFormKind` property ("textField", "checkboxTile", "switchTile", "choiceGroup", "span");
// text fields may carry `fieldWidth`, `minLines` and `maxLines`. Runs of checkbox tiles in a
// column or grid are laid out as one choice group.
class PosFormLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY layoutChanged)
    Q_PROPERTY(qreal twoColumnMinWidth READ twoColumnMinWidth WRITE setTwoColumnMinWidth NOTIFY layoutChanged)
    Q_PROPERTY(QList<int> fullWidthIndices READ fullWidthIndices WRITE setFullWidthIndices NOTIFY layoutChanged)
    Q_PROPERTY(bool dropSpacers READ dropSpacers WRITE setDropSpacers NOTIFY layoutChanged)
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap READ gap NOTIFY arranged)
public:
    enum Mode { FieldColumn, FieldGrid, PickerGrid, ChoiceGroup };
    Q_ENUM(Mode)

    explicit PosFormLayout(QQuickItem* parent = nullptr);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    qreal twoColumnMinWidth() const { return twoColumnMinWidth_; }
    void setTwoColumnMinWidth(qreal width);
    QList<int> fullWidthIndices() const { return fullWidthIndices_; }
    void setFullWidthIndices(const QList<int>& indices);
    bool dropSpacers() const { return dropSpacers_; }
    void setDropSpacers(bool drop);
    qreal textScale() const { return textScale_; }
    void setTextScale(qreal scale);
    // The column's gap where it stands (14 inside a modal field scope, else 20).
    qreal gap() const;

    // What the layouts know of an item.
    static PosFormChild describe(const QQuickItem* item);
    static bool isSpacer(const QQuickItem* item);

    // Lays out now instead of before the next frame.
    Q_INVOKABLE void arrange();

signals:
    void layoutChanged();
    void arranged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    struct Unit {
        QList<QQuickItem*> items;  // several: a run of checkbox tiles shown as one choice group
        PosFormChild child;
    };

    QList<Unit> units() const;
    qreal placeChoices(const QList<QQuickItem*>& items, qreal x, qreal y, qreal width);
    static qreal heightOf(QQuickItem* item);
    void watch(QQuickItem* item);
    void relayout();

    Mode mode_ = FieldColumn;
    qreal twoColumnMinWidth_ = 532;
    QList<int> fullWidthIndices_;
    bool dropSpacers_ = false;
    qreal textScale_ = 1;
    bool arranging_ = false;
    norvek::toolkit::ScopeTracker* modalTracker_ = nullptr;
};

}  // namespace norvek::ds

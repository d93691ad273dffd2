#pragma once

#include "shared/design_system/dropdown/pos_dropdown_tree.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <set>

namespace norvek::toolkit {
class Route;
}

namespace norvek::ds {

// Everything a dropdown field decides: the closed field's text and look, the current value,
// opening and closing its menu as a popup route of the nearest navigator, search, folding,
// the menu's rows, keyboard movement and choosing. It is also the tap-region group of its
// menu: a press outside the group closes the menu.
class PosDropdownState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shared/toolkit/route.h")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY optionsChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY optionsChanged)
    Q_PROPERTY(QJSValue action READ action WRITE setAction NOTIFY enabledChanged)
    Q_PROPERTY(QJSValue optionLabel READ optionLabelFunction WRITE setOptionLabelFunction NOTIFY optionsChanged)
    Q_PROPERTY(QJSValue parentOf READ parentOf WRITE setParentOf NOTIFY optionsChanged)
    Q_PROPERTY(QJSValue isPlaceholder READ isPlaceholder WRITE setIsPlaceholder NOTIFY optionsChanged)
    Q_PROPERTY(QJSValue validator READ validator WRITE setValidator NOTIFY optionsChanged)
    // true or false forces the search box; anything else lets the options decide.
    Q_PROPERTY(QVariant searchable READ searchable WRITE setSearchable NOTIFY optionsChanged)
    Q_PROPERTY(QQmlComponent* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(QQuickItem* anchor READ anchor WRITE setAnchor NOTIFY menuChanged)

    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QVariant current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY currentChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY currentChanged)
    Q_PROPERTY(bool placeholderLook READ placeholderLook NOTIFY currentChanged)
    // The selected option's own component (flat lists only), or nothing.
    Q_PROPERTY(QVariant selectedDisplay READ selectedDisplay NOTIFY currentChanged)
    Q_PROPERTY(QString validationError READ validationError NOTIFY validationErrorChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(norvek::toolkit::Route* menuRoute READ menuRoute NOTIFY openChanged)
    Q_PROPERTY(bool searchFlag READ searchFlag NOTIFY optionsChanged)
    Q_PROPERTY(bool isTree READ isTree NOTIFY optionsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY rowsChanged)
    Q_PROPERTY(QString searchLabel READ searchLabel NOTIFY optionsChanged)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int highlightedRow READ highlightedRow WRITE setHighlightedRow NOTIFY highlightChanged)

public:
    explicit PosDropdownState(QObject* parent = nullptr);
    ~PosDropdownState() override;

    QString label() const { return label_; }
    void setLabel(const QString& label);
    QVariantList items() const { return items_; }
    void setItems(const QVariantList& items);
    QVariant value() const { return value_; }
    // A value that differs from the previous one replaces the current value, without the action.
    void setValue(const QVariant& value);
    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    QJSValue action() const { return action_; }
    void setAction(const QJSValue& action);
    QJSValue optionLabelFunction() const { return optionLabel_; }
    void setOptionLabelFunction(const QJSValue& function);
    QJSValue parentOf() const { return parentOf_; }
    void setParentOf(const QJSValue& function);
    QJSValue isPlaceholder() const { return isPlaceholder_; }
    void setIsPlaceholder(const QJSValue& function);
    QJSValue validator() const { return validator_; }
    void setValidator(const QJSValue& function);
    QVariant searchable() const { return searchable_; }
    void setSearchable(const QVariant& searchable);
    QQmlComponent* menu() const { return menu_; }
    void setMenu(QQmlComponent* menu);
    QQuickItem* anchor() const { return anchor_; }
    void setAnchor(QQuickItem* anchor);

    // The action is a function and there are options.
    bool enabled() const;
    QVariant current() const { return current_; }
    bool hasSelection() const;
    QString displayText() const;
    QVariant selectedDisplay() const;
    bool placeholderLook() const;
    QString validationError() const { return validationError_; }
    bool isOpen() const { return open_; }
    norvek::toolkit::Route* menuRoute() const;
    bool searchFlag() const;
    bool isTree() const;
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString searchLabel() const;
    QString searchPlaceholder() const;
    QVariantList rows() const;
    const std::vector<PosDropdownRow>& shownRows() const { return rows_; }
    const PosDropdownTree& tree() const;
    int highlightedRow() const { return highlighted_; }
    void setHighlightedRow(int row);

    // A tap on the closed field: opens the menu when closed, closes it when open.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void openMenu();
    Q_INVOKABLE void closeMenu();
    Q_INVOKABLE void toggleFold(int row);
    // Chooses the option of a shown row; disabled options are refused.
    Q_INVOKABLE bool choose(int row);
    // Arrows move between the enabled rows (opening the menu), enter or space choose the
    // highlighted one or toggle the menu, escape closes. False when the key is not ours.
    Q_INVOKABLE bool handleKey(int key);
    // Runs the validator on the current value; true when it has no message.
    Q_INVOKABLE bool validate();
    Q_INVOKABLE QString optionLabelOf(const QVariant& value) const;

signals:
    void optionsChanged();
    void valueChanged();
    void enabledChanged();
    void currentChanged();
    void validationErrorChanged();
    void openChanged();
    void rowsChanged();
    void highlightChanged();
    void menuChanged();
    // The user chose a value (before the menu closes and the action runs).
    void fieldChanged(const QVariant& value);
    // The closed field should take the focus back.
    void focusRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant call(const QJSValue& function, const QVariant& argument) const;
    void rebuildTree();
    void rebuildRows();
    void setCurrent(const QVariant& current);
    void setOpen(bool open);
    void watchWindow(bool watch);
    void closeIfDisabledAfterFrame();

    QString label_;
    QVariantList items_;
    QVariant value_;
    QString hint_;
    QJSValue action_;
    QJSValue optionLabel_;
    QJSValue parentOf_;
    QJSValue isPlaceholder_;
    QJSValue validator_;
    QVariant searchable_;
    QPointer<QQmlComponent> menu_;
    QPointer<QQuickItem> anchor_;

    QVariant current_;
    QString validationError_;
    bool open_ = false;
    QPointer<norvek::toolkit::Route> route_;
    QPointer<QQuickWindow> watchedWindow_;
    QString searchText_;
    std::set<int> collapsed_;
    std::unique_ptr<PosDropdownTree> tree_;
    std::vector<PosDropdownRow> rows_;
    int highlighted_ = -1;
};

}  // namespace norvek::ds

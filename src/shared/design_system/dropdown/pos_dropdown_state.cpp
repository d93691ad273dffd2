#include "shared/design_system/dropdown/pos_dropdown_state.h"

#include "shared/design_system/dropdown/pos_dropdown_tokens.h"
#include "shared/design_system/keyboard/pos_keyboard_tap_region.h"
#include "shared/toolkit/frame_scheduler.h"
#include "shared/toolkit/route.h"
#include "shared/toolkit/route_navigator.h"

#include <QEvent>
#include <QJSEngine>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <qcoro/qcorotask.h>

namespace norvek::ds {

using norvek::toolkit::Route;
using norvek::toolkit::RouteNavigator;

namespace {

bool isFunction(const QJSValue& value) { return value.isCallable(); }

std::vector<PosDropdownOption> optionsOf(const QVariantList& items) {
    std::vector<PosDropdownOption> out;
    out.reserve(size_t(items.size()));
    for (const QVariant& item : items) {
        PosDropdownOption option;
        if (item.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = item.toMap();
            option.hasText = map.contains(QStringLiteral("text"));
            option.text = map.value(QStringLiteral("text")).toString();
            option.value =
                map.contains(QStringLiteral("value")) ? map.value(QStringLiteral("value")) : QVariant(option.text);
            option.enabled = map.value(QStringLiteral("enabled"), true).toBool();
            const QVariant display = map.value(QStringLiteral("display"));
            if (qobject_cast<QQmlComponent*>(display.value<QObject*>())) option.display = display;
        } else {
            option.value = item;
            option.text = item.toString();
        }
        out.push_back(std::move(option));
    }
    return out;
}

// Keeps the push of the menu's route alive until the route leaves.
QCoro::Task<void> present(QPointer<RouteNavigator> navigator, QPointer<Route> route) {
    if (!navigator || !route) co_return;
    auto task = navigator->push(route);
    co_await std::move(task);
}

}  // namespace

PosDropdownState::PosDropdownState(QObject* parent) : QObject(parent) { rebuildTree(); }

PosDropdownState::~PosDropdownState() {
    watchWindow(false);
    if (route_) route_->close();
}

QVariant PosDropdownState::call(const QJSValue& function, const QVariant& argument) const {
    if (!isFunction(function)) return {};
    QJSEngine* engine = qjsEngine(this);
    const QJSValue arg = engine ? engine->toScriptValue(argument) : QJSValue(argument.toString());
    const QJSValue result = QJSValue(function).call({arg});
    if (result.isError()) {
        qWarning() << "dropdown callback failed:" << result.toString();
        return {};
    }
    return result.isUndefined() ? QVariant() : result.toVariant();
}

void PosDropdownState::rebuildTree() {
    PosDropdownTree::LabelOf labelOf;
    if (isFunction(optionLabel_)) {
        labelOf = [this](const QVariant& v) { return call(optionLabel_, v).toString(); };
    }
    PosDropdownTree::ParentOf parentOf;
    if (isFunction(parentOf_)) {
        parentOf = [this](const QVariant& v) { return call(parentOf_, v); };
    }
    tree_ = std::make_unique<PosDropdownTree>(optionsOf(items_), labelOf, parentOf);
    rebuildRows();
}

void PosDropdownState::rebuildRows() {
    rows_ = tree_->rows(searchText_, collapsed_);
    if (highlighted_ >= int(rows_.size())) highlighted_ = -1;
    emit rowsChanged();
    emit highlightChanged();
}

const PosDropdownTree& PosDropdownState::tree() const { return *tree_; }

void PosDropdownState::setLabel(const QString& label) {
    if (label_ == label) return;
    label_ = label;
    emit optionsChanged();
    emit currentChanged();
}

void PosDropdownState::setItems(const QVariantList& items) {
    const bool wasEnabled = enabled();
    items_ = items;
    rebuildTree();
    emit optionsChanged();
    emit currentChanged();
    if (wasEnabled != enabled()) emit enabledChanged();
    closeIfDisabledAfterFrame();
}

void PosDropdownState::setValue(const QVariant& value) {
    if (value_ == value && value_.isValid() == value.isValid()) return;
    value_ = value;
    emit valueChanged();
    setCurrent(value);
}

void PosDropdownState::setHint(const QString& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    emit optionsChanged();
    emit currentChanged();
}

void PosDropdownState::setAction(const QJSValue& action) {
    action_ = action;
    emit enabledChanged();
    emit currentChanged();
    closeIfDisabledAfterFrame();
}

void PosDropdownState::closeIfDisabledAfterFrame() {
    if (!open_ || enabled()) return;
    norvek::toolkit::FrameScheduler::afterFrame(this, [this] {
        if (open_ && !enabled()) closeMenu();
    });
}

void PosDropdownState::setOptionLabelFunction(const QJSValue& function) {
    optionLabel_ = function;
    rebuildTree();
    emit optionsChanged();
    emit currentChanged();
}

void PosDropdownState::setParentOf(const QJSValue& function) {
    parentOf_ = function;
    rebuildTree();
    emit optionsChanged();
    emit currentChanged();
}

void PosDropdownState::setIsPlaceholder(const QJSValue& function) {
    isPlaceholder_ = function;
    emit currentChanged();
}

void PosDropdownState::setValidator(const QJSValue& function) { validator_ = function; }

void PosDropdownState::setSearchable(const QVariant& searchable) {
    searchable_ = searchable;
    emit optionsChanged();
}

void PosDropdownState::setMenu(QQmlComponent* menu) {
    if (menu_ == menu) return;
    menu_ = menu;
    emit menuChanged();
}

void PosDropdownState::setAnchor(QQuickItem* anchor) {
    if (anchor_ == anchor) return;
    anchor_ = anchor;
    emit menuChanged();
}

bool PosDropdownState::enabled() const { return isFunction(action_) && !items_.isEmpty(); }

bool PosDropdownState::hasSelection() const { return tree_->indexOf(current_) >= 0; }

QString PosDropdownState::displayText() const {
    const int index = tree_->indexOf(current_);
    if (index < 0) return hint_.isEmpty() ? QStringLiteral("Select ") + label_.toLower() : hint_;
    if (isTree()) return tree_->optionLabel(current_);
    return tree_->options()[size_t(index)].text;
}

QVariant PosDropdownState::selectedDisplay() const {
    // A tree names its options by their labels; a flat list draws the caller's component.
    const int index = tree_->indexOf(current_);
    if (index < 0 || isTree()) return {};
    return tree_->options()[size_t(index)].display;
}

bool PosDropdownState::placeholderLook() const {
    if (!hasSelection()) return true;
    return isFunction(isPlaceholder_) && call(isPlaceholder_, current_).toBool();
}

norvek::toolkit::Route* PosDropdownState::menuRoute() const { return route_; }

bool PosDropdownState::searchFlag() const {
    std::optional<bool> forced;
    if (searchable_.typeId() == QMetaType::Bool) forced = searchable_.toBool();
    return tree_->searchFlag(forced);
}

bool PosDropdownState::isTree() const { return tree_->isTree(); }

void PosDropdownState::setSearchText(const QString& text) {
    if (searchText_ == text) return;
    searchText_ = text;
    highlighted_ = -1;
    rebuildRows();
}

QString PosDropdownState::searchLabel() const { return QStringLiteral("Search ") + label_.toLower(); }

QString PosDropdownState::searchPlaceholder() const { return searchLabel() + QStringLiteral("..."); }

QVariantList PosDropdownState::rows() const {
    const bool searching = !PosDropdownTree::queryOf(searchText_).isEmpty();
    QVariantList out;
    out.reserve(qsizetype(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        const PosDropdownRow& row = rows_[i];
        const PosDropdownOption& option = tree_->options()[size_t(row.option)];
        const QString label = tree_->labelAt(row.option);
        const bool folded = collapsed_.contains(row.option);
        QVariantList guides;
        for (const bool guide : row.guides) guides << guide;
        const QString key = option.value.toString();
        out << QVariantMap{
            {QStringLiteral("value"), option.value},
            {QStringLiteral("key"), key},
            {QStringLiteral("label"), isTree() ? label : option.text},
            {QStringLiteral("display"), isTree() ? QVariant() : option.display},
            {QStringLiteral("depth"), row.depth},
            {QStringLiteral("enabled"), option.enabled},
            {QStringLiteral("selected"), option.value == current_},
            {QStringLiteral("divider"), i > 0},
            {QStringLiteral("hasChildren"), row.hasChildren},
            {QStringLiteral("childrenShown"), row.childrenShown},
            {QStringLiteral("foldIcon"),
             (searching || !folded) ? PosDropdownTokens::kFoldOpenIcon : PosDropdownTokens::kFoldClosedIcon},
            {QStringLiteral("foldTooltip"),
             ((searching || !folded) ? QStringLiteral("Collapse ") : QStringLiteral("Expand ")) + label},
            {QStringLiteral("foldEnabled"), !searching},
            {QStringLiteral("tooltip"), isTree() ? tree_->pathText(row.option) : QString()},
            {QStringLiteral("showLines"), row.depth > 0 || row.childrenShown},
            {QStringLiteral("guides"), guides},
            {QStringLiteral("isLast"), row.isLast},
        };
    }
    return out;
}

void PosDropdownState::setHighlightedRow(int row) {
    if (row < -1 || row >= int(rows_.size())) row = -1;
    if (highlighted_ == row) return;
    highlighted_ = row;
    emit highlightChanged();
}

QString PosDropdownState::optionLabelOf(const QVariant& value) const { return tree_->optionLabel(value); }

void PosDropdownState::setCurrent(const QVariant& current) {
    if (current_ == current && current_.isValid() == current.isValid()) return;
    current_ = current;
    emit currentChanged();
    emit rowsChanged();  // the selected mark moves
}

void PosDropdownState::setOpen(bool open) {
    if (open_ == open) return;
    open_ = open;
    watchWindow(open);
    emit openChanged();
}

void PosDropdownState::toggle() {
    if (!enabled()) return;
    if (open_) {
        closeMenu();
    } else {
        openMenu();
    }
}

void PosDropdownState::openMenu() {
    if (!enabled() || open_) return;
    searchText_.clear();
    collapsed_.clear();
    highlighted_ = -1;
    rebuildRows();
    RouteNavigator* navigator = RouteNavigator::of(anchor_);
    if (!navigator || !menu_) {
        qWarning() << "dropdown" << label_ << "has no navigator to open its menu in";
        return;
    }
    Route* route = navigator->createRoute(
        menu_, {{QStringLiteral("name"), QStringLiteral("dropdown-menu")},
                {QStringLiteral("kind"), int(Route::Popup)},
                {QStringLiteral("barrierDismissible"), false},
                {QStringLiteral("properties"),
                 QVariantMap{{QStringLiteral("dropdown"), QVariant::fromValue<QObject*>(this)}}}});
    route_ = route;
    connect(route, &Route::finished, this, [this, route] {
        if (route_ != route) return;
        route_ = nullptr;
        setOpen(false);
    });
    setOpen(true);
    auto task = present(navigator, route);
    Q_UNUSED(task);
}

void PosDropdownState::closeMenu() {
    if (!open_) return;
    QPointer<Route> route = route_;
    route_ = nullptr;
    setOpen(false);
    if (route) route->close();
}

void PosDropdownState::toggleFold(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    if (!PosDropdownTree::queryOf(searchText_).isEmpty()) return;
    const int option = rows_[size_t(row)].option;
    if (!tree_->hasChildren(option)) return;
    if (!collapsed_.erase(option)) collapsed_.insert(option);
    rebuildRows();
}

bool PosDropdownState::choose(int row) {
    if (!enabled() || row < 0 || row >= int(rows_.size())) return false;
    const PosDropdownOption& option = tree_->options()[size_t(rows_[size_t(row)].option)];
    if (!option.enabled) return false;
    const QVariant chosen = option.value;
    setCurrent(chosen);
    emit fieldChanged(chosen);
    closeMenu();
    if (isFunction(action_)) {
        QJSEngine* engine = qjsEngine(this);
        const QJSValue result = QJSValue(action_).call({engine ? engine->toScriptValue(chosen) : QJSValue()});
        if (result.isError()) qWarning() << "dropdown action failed:" << result.toString();
    }
    emit focusRequested();
    return true;
}

bool PosDropdownState::handleKey(int key) {
    if (!enabled()) return false;
    const auto step = [this](int delta) {
        if (!open_) openMenu();
        const int count = int(rows_.size());
        int row = highlighted_;
        for (int tries = 0; tries < count; ++tries) {
            row = row < 0 ? (delta > 0 ? 0 : count - 1) : (row + delta + count) % count;
            if (tree_->options()[size_t(rows_[size_t(row)].option)].enabled) {
                setHighlightedRow(row);
                return;
            }
        }
    };
    switch (key) {
    case Qt::Key_Down: step(1); return true;
    case Qt::Key_Up: step(-1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (open_ && highlighted_ >= 0) {
            choose(highlighted_);
        } else {
            toggle();
        }
        return true;
    case Qt::Key_Escape:
        if (!open_) return false;
        closeMenu();
        emit focusRequested();
        return true;
    default: return false;
    }
}

bool PosDropdownState::validate() {
    QString message;
    if (isFunction(validator_)) {
        const QVariant result = call(validator_, current_);
        if (!PosDropdownTree::isNone(result)) message = result.toString();
    }
    if (message != validationError_) {
        validationError_ = message;
        emit validationErrorChanged();
    }
    return message.isEmpty();
}

void PosDropdownState::watchWindow(bool watch) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = watch && anchor_ ? anchor_->window() : nullptr;
    if (watchedWindow_) watchedWindow_->installEventFilter(this);
}

bool PosDropdownState::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watchedWindow_ || !open_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin) return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    if (pointer->points().isEmpty()) return false;
    const QPointF scene = pointer->points().first().scenePosition();
    // Presses on the menu, or on areas that joined its group (the keyboard typing into its
    // search box), are the menu's own; any other press closes it and goes no further.
    if (PosKeyboardTapRegion::groupContains(this, watchedWindow_, scene)) return false;
    closeMenu();
    return true;
}

}  // namespace norvek::ds

#include "shared/design_system/form/management/management_form_state.h"

#include "core/common/management_exception.h"
#include "shared/toolkit/frame_scheduler.h"
#include "shared/toolkit/route_navigator.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace norvek::ds {
namespace {

QString initialText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    return value.toString();
}

// A failure thrown by a QML submit action: unknownOutcome marks a management failure.
struct ScriptFailure {
    bool management = false;
    bool unknownOutcome = false;
    QString message;
};

std::optional<ScriptFailure> runScript(QJSValue script, QJSEngine* engine, const QVariantMap& values) {
    if (!engine || !script.isCallable()) return std::nullopt;
    QJSValue result = script.call({engine->toScriptValue(values)});
    QJSValue thrown;
    if (engine->hasError())
        thrown = engine->catchError();
    else if (result.isError())
        thrown = result;
    else
        return std::nullopt;
    ScriptFailure failure;
    const QJSValue flag = thrown.property(QStringLiteral("unknownOutcome"));
    failure.management = flag.isBool();
    failure.unknownOutcome = flag.toBool();
    failure.message = thrown.property(QStringLiteral("message")).toString();
    return failure;
}

}  // namespace

ManagementFormState::ManagementFormState(QObject* parent) : QObject(parent) { reset(); }

ManagementFormState::~ManagementFormState() { dismissed_ = true; }

void ManagementFormState::open(std::vector<ManagementField> fields, QVariantMap initial) {
    fields_ = std::move(fields);
    initial_ = std::move(initial);
    reset();
    emit fieldsChanged();
}

void ManagementFormState::setSubmit(Submit submit) {
    submit_ = std::move(submit);
    ++submitGeneration_;
    emit fieldsChanged();
}

void ManagementFormState::setFieldDescriptions(const QVariantList& descriptions) {
    descriptions_ = descriptions;
    rebuildFromDescriptions();
}

void ManagementFormState::setInitial(const QVariantMap& initial) {
    initial_ = initial;
    reset();
    emit fieldsChanged();
}

void ManagementFormState::setSize(const QString& size) {
    size_ = size;
    emit fieldsChanged();
}

void ManagementFormState::setSubmitLabel(const QString& label) {
    submitLabel_ = label;
    emit stateChanged();
}

void ManagementFormState::setValidateAction(const QJSValue& action) {
    validateScript_ = action;
    if (action.isCallable()) {
        validate_ = [this](const QVariantMap& values) -> std::optional<QString> {
            QJSEngine* engine = qjsEngine(this);
            if (!engine) return std::nullopt;
            const QJSValue message = validateScript_.call({engine->toScriptValue(values)});
            if (engine->hasError()) engine->catchError();
            if (!message.isString() || message.toString().isEmpty()) return std::nullopt;
            return message.toString();
        };
    } else {
        validate_ = nullptr;
    }
    emit fieldsChanged();
}

void ManagementFormState::setSubmitAction(const QJSValue& action) {
    submitScript_ = action;
    if (!action.isCallable()) {
        setSubmit(nullptr);
        return;
    }
    setSubmit([this](QVariantMap values) -> QCoro::Task<void> {
        const auto failure = runScript(submitScript_, qjsEngine(this), values);
        if (failure && failure->management)
            throw core::ManagementException(failure->message.toStdString(), failure->unknownOutcome);
        if (failure) throw std::runtime_error(failure->message.toStdString());
        co_return;
    });
}

void ManagementFormState::setFormItem(QQuickItem* item) {
    item_ = item;
    emit fieldsChanged();
}

void ManagementFormState::rebuildFromDescriptions() {
    fields_.clear();
    QJSEngine* engine = qjsEngine(this);
    for (const QVariant& description : descriptions_)
        fields_.push_back(ManagementField::fromVariant(description, engine));
    reset();
    emit fieldsChanged();
}

// A fresh draft: values copied from the initial map (lists copied), one controller per text
// input, and the signature taken before anything can change.
void ManagementFormState::reset() {
    values_ = initial_;
    controllers_.clear();
    sections_.clear();
    for (const auto& field : fields_) {
        if (!sections_.contains(field.section)) sections_ << field.section;
        if (!field.hasController()) continue;
        auto controller = std::make_unique<PosTextController>();
        controller->setText(initialText(initial_.value(field.key)));
        connect(controller.get(), &PosTextController::textChanged, this, &ManagementFormState::refresh);
        controllers_[field.key] = std::move(controller);
    }
    currentSection_ = fields_.empty() ? kGeneralSection : fields_.front().section;
    saving_ = false;
    locked_ = false;
    validated_ = false;
    error_.clear();
    current_ = values();
    initialSignature_ = signatureOf(current_);
    signature_ = initialSignature_;
    shown_.clear();
    refresh();
    emit stateChanged();
}

void ManagementFormState::refresh() {
    current_ = values();
    signature_ = signatureOf(current_);
    QVariantList shown;
    for (const auto& field : fields_) {
        if (field.section != currentSection_ || !field.visibleFor(current_)) continue;
        QVariantList options;
        for (const auto& [key, label] : field.options)
            options << QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
        shown << QVariantMap{
            {QStringLiteral("key"), field.key},
            {QStringLiteral("label"), field.label},
            {QStringLiteral("kind"), managementFieldKindName(field.kind)},
            {QStringLiteral("required"), field.required},
            {QStringLiteral("options"), options},
            {QStringLiteral("maxLength"), field.maxLength ? *field.maxLength : 32767},
            {QStringLiteral("identityKey"), identityKey(field.key)},
            {QStringLiteral("span"),
             field.kind == ManagementFieldKind::Toggle || field.kind == ManagementFieldKind::Multiple},
        };
    }
    ++revision_;
    const bool shownMoved = shown != shown_;
    shown_ = std::move(shown);
    emit valuesChanged();
    if (shownMoved) emit shownChanged();
}

QVariantList ManagementFormState::sectionItems() const {
    QVariantList items;
    for (const QString& section : sections_)
        items << QVariantMap{{QStringLiteral("value"), section}, {QStringLiteral("label"), section}};
    return items;
}

QString ManagementFormState::dialogSize() const {
    if (!size_.isEmpty()) return size_;
    return sections_.size() < 2 ? QStringLiteral("compact") : QStringLiteral("workflow");
}

void ManagementFormState::chooseSection(const QString& section) {
    if (section == currentSection_ || !sections_.contains(section)) return;
    currentSection_ = section;
    refresh();
    emit shownChanged();
}

QStringList ManagementFormState::shownKeys() const {
    QStringList keys;
    for (const QVariant& field : shown_) keys << field.toMap().value(QStringLiteral("key")).toString();
    return keys;
}

QVariantMap ManagementFormState::values() const {
    QVariantMap map;
    for (const auto& field : fields_) {
        const QString text = textOf(field.key);
        switch (field.kind) {
        case ManagementFieldKind::Text:
        case ManagementFieldKind::Date: map.insert(field.key, text.trimmed()); break;
        case ManagementFieldKind::Secret: map.insert(field.key, text); break;
        case ManagementFieldKind::Number: map.insert(field.key, parseManagementNumber(text.trimmed())); break;
        case ManagementFieldKind::Choice: {
            const QVariant value = values_.value(field.key);
            map.insert(field.key, value.isValid() && !value.isNull() ? value : QVariant());
            break;
        }
        case ManagementFieldKind::Multiple: map.insert(field.key, values_.value(field.key).toStringList()); break;
        case ManagementFieldKind::Toggle: map.insert(field.key, values_.value(field.key).toBool()); break;
        }
    }
    return map;
}

QString ManagementFormState::signatureOf(const QVariantMap& values) {
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact));
}

PosTextController* ManagementFormState::controllerOf(const QString& key) const {
    const auto it = controllers_.find(key);
    return it == controllers_.end() ? nullptr : it->second.get();
}

QString ManagementFormState::textOf(const QString& key) const {
    const auto* controller = controllerOf(key);
    return controller ? controller->text() : QString();
}

void ManagementFormState::setText(const QString& key, const QString& text) {
    if (auto* controller = controllerOf(key); controller && inputsEnabled()) controller->setText(text);
}

QVariant ManagementFormState::valueOf(const QString& key) const { return current_.value(key); }

void ManagementFormState::setValue(const QString& key, const QVariant& value) {
    if (!inputsEnabled() || controllerOf(key)) return;
    values_.insert(key, value);
    refresh();
}

bool ManagementFormState::optionTicked(const QString& key, const QString& option) const {
    return values_.value(key).toStringList().contains(option);
}

void ManagementFormState::setOptionTicked(const QString& key, const QString& option, bool ticked) {
    if (!inputsEnabled()) return;
    QStringList list = values_.value(key).toStringList();
    if (ticked && !list.contains(option)) list << option;
    if (!ticked) list.removeAll(option);
    values_.insert(key, list);
    refresh();
}

const ManagementField* ManagementFormState::fieldFor(const QString& key) const {
    for (const auto& field : fields_)
        if (field.key == key) return &field;
    return nullptr;
}

QString ManagementFormState::checkText(const ManagementField& field, const QString& text,
                                       const QVariantMap& values) const {
    if (!field.visibleFor(values)) return {};
    const QString trimmed = text.trimmed();
    if (field.required && trimmed.isEmpty()) return field.label + QStringLiteral(" is required.");
    if (field.kind != ManagementFieldKind::Number || trimmed.isEmpty()) return {};
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    const bool valid =
        ok && std::isfinite(number) && (!field.min || number >= *field.min) && (!field.max || number <= *field.max);
    if (valid) return {};
    return QStringLiteral("Enter a valid ") + field.label.toLower() + QLatin1Char('.');
}

QString ManagementFormState::checkField(const QString& key) const {
    const auto* field = fieldFor(key);
    if (!field || !field->hasController()) return {};
    return checkText(*field, textOf(key), current_);
}

QString ManagementFormState::fieldError(const QString& key) const { return validated_ ? checkField(key) : QString(); }

bool ManagementFormState::isEmptyValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isEmpty();
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toList().isEmpty();
    return false;
}

void ManagementFormState::setState(bool saving, bool locked, const QString& error) {
    saving_ = saving;
    locked_ = locked;
    error_ = error;
    emit stateChanged();
}

void ManagementFormState::showFieldError(const ManagementField& field, const QString& message) {
    if (field.section != currentSection_) chooseSection(field.section);
    setState(saving_, locked_, message);
    const bool focusable = field.kind == ManagementFieldKind::Text || field.kind == ManagementFieldKind::Number ||
                           field.kind == ManagementFieldKind::Secret;
    const QString key = identityKey(field.key);
    emit focusRequested(key, focusable);
    // The field of a newly shown section exists only once this frame is over.
    toolkit::FrameScheduler::afterFrame(this, [this, key, focusable] { revealField(key, focusable); });
}

void ManagementFormState::revealField(const QString& key, bool focusable) {
    if (!item_) return;
    QQuickItem* element = nullptr;
    QList<QQuickItem*> pending{item_.data()};
    while (!pending.isEmpty() && !element) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == key && next->isVisible()) element = next;
        pending << next->childItems();
    }
    if (!element) return;
    if (focusable) {
        QQuickItem* input = nullptr;
        QList<QQuickItem*> below{element};
        while (!below.isEmpty() && !input) {
            QQuickItem* next = below.takeFirst();
            input = next->property("input").value<QQuickItem*>();
            below << next->childItems();
        }
        (input ? input : element)->forceActiveFocus();
    }
    for (QQuickItem* up = element->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) continue;
        auto* content = up->property("contentItem").value<QQuickItem*>();
        if (!content) return;
        const double top = element->mapToItem(content, QPointF(0, 0)).y();
        const double bottom = top + element->height();
        const double y = up->property("contentY").toDouble();
        const double viewport = up->height();
        const double limit = std::max(0.0, up->property("contentHeight").toDouble() - viewport);
        double target = y;
        if (top < y)
            target = top;
        else if (bottom > y + viewport)
            target = bottom - viewport;
        up->setProperty("contentY", std::clamp(target, 0.0, limit));
        return;
    }
}

void ManagementFormState::save(int generation) { saveAsync(generation); }

QCoro::Task<void> ManagementFormState::saveAsync(int generation) {
    if (dismissed_ || saving_ || locked_) co_return;
    if (generation >= 0 && generation != submitGeneration_) co_return;
    const QVariantMap map = values();
    for (const auto& field : fields_) {
        if (!field.required || !field.visibleFor(map)) continue;
        if (isEmptyValue(map.value(field.key))) {
            showFieldError(field, field.label + QStringLiteral(" is required."));
            co_return;
        }
    }
    for (const auto& field : fields_) {
        if (!field.hasController()) continue;
        const QString message = checkText(field, textOf(field.key), map);
        if (!message.isEmpty()) {
            showFieldError(field, message);
            co_return;
        }
    }
    // The inputs' own validators run the same checks; from here on they show their marks.
    validated_ = true;
    ++revision_;
    emit valuesChanged();
    if (validate_) {
        if (const auto message = validate_(map)) {
            setState(false, false, *message);
            co_return;
        }
    }
    if (!submit_) co_return;
    setState(true, false, {});
    QPointer<ManagementFormState> self(this);
    QPointer<toolkit::Route> route = item_ ? toolkit::RouteNavigator::routeOf(item_) : nullptr;
    QPointer<toolkit::RouteNavigator> navigator = route ? route->navigator() : nullptr;
    Submit submit = submit_;
    bool failed = false;
    bool unknownOutcome = false;
    QString message;
    try {
        QCoro::Task<void> task = submit(map);
        co_await std::move(task);
    } catch (const core::ManagementException& e) {
        failed = true;
        unknownOutcome = e.retryable();
        message = QString::fromStdString(e.userMessage());
    } catch (...) {
        failed = true;
        message = kGenericFailure;
    }
    if (!self || self->dismissed_) co_return;
    if (!failed) {
        // The draft guard refuses to close a busy form, so saving ends before the route closes.
        setState(false, locked_, error_);
        if (route && navigator && navigator->contains(route) && navigator->routes().indexOf(route) > 0)
            route->close(true);
        co_return;
    }
    setState(false, unknownOutcome, message);
}

void ManagementFormState::dismiss() { dismissed_ = true; }

}  // namespace norvek::ds

#pragma once

#include "shared/design_system/datetime/pos_text_controller.h"
#include "shared/design_system/form/management/management_field.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace norvek::ds {

// The draft, checks and saving of a management form: a flat record editor whose fields come
// as data. The values travel as one map (field key -> value) that the caller turns into its
// request; the form closes its own route with true once the save went through.
class ManagementFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Field descriptions from QML (see ManagementField::fromVariant).
    Q_PROPERTY(QVariantList fields READ fieldDescriptions WRITE setFieldDescriptions NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap initial READ initial WRITE setInitial NOTIFY fieldsChanged)
    // Explicit dialog size class; empty picks one from the sections.
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY fieldsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel WRITE setSubmitLabel NOTIFY stateChanged)
    // function(values) giving a message or nothing.
    Q_PROPERTY(QJSValue validateAction READ validateAction WRITE setValidateAction NOTIFY fieldsChanged)
    // function(values); throwing an object with a boolean `unknownOutcome` (and a `message`)
    // is a management failure, any other throw an unexpected one.
    Q_PROPERTY(QJSValue submitAction READ submitAction WRITE setSubmitAction NOTIFY fieldsChanged)
    // The form's item: its route is the one closed after a successful save.
    Q_PROPERTY(QQuickItem* formItem READ formItem WRITE setFormItem NOTIFY fieldsChanged)

    Q_PROPERTY(QStringList sections READ sections NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsSections READ showsSections NOTIFY fieldsChanged)
    // The section tabs: [{ value, label }].
    Q_PROPERTY(QVariantList sectionItems READ sectionItems NOTIFY fieldsChanged)
    Q_PROPERTY(QString dialogSize READ dialogSize NOTIFY fieldsChanged)
    Q_PROPERTY(QString currentSection READ currentSection WRITE chooseSection NOTIFY shownChanged)
    Q_PROPERTY(QVariantList shownFields READ shownFields NOTIFY shownChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY stateChanged)
    Q_PROPERTY(bool inputsEnabled READ inputsEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool closeShown READ closeShown NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString submitText READ submitText NOTIFY stateChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY valuesChanged)
    // Bumped on every change of a value or text, so bindings over the getters re-read.
    Q_PROPERTY(int revision READ revision NOTIFY valuesChanged)
    Q_PROPERTY(int submitGeneration READ submitGeneration NOTIFY fieldsChanged)

public:
    using Submit = std::function<QCoro::Task<void>(QVariantMap values)>;
    using Validate = std::function<std::optional<QString>(const QVariantMap& values)>;

    static inline const QString kGenericFailure = QStringLiteral("Could not save changes. Your draft is retained.");
    static inline const QString kSaving = QStringLiteral("Saving…");
    static inline const QString kGeneralSection = QStringLiteral("General");

    explicit ManagementFormState(QObject* parent = nullptr);
    ~ManagementFormState() override;

    // Replaces the fields and initial values and starts a fresh draft.
    void open(std::vector<ManagementField> fields, QVariantMap initial);
    void setSubmit(Submit submit);
    void setValidate(Validate validate) { validate_ = std::move(validate); }

    QVariantList fieldDescriptions() const { return descriptions_; }
    void setFieldDescriptions(const QVariantList& descriptions);
    QVariantMap initial() const { return initial_; }
    void setInitial(const QVariantMap& initial);
    QString size() const { return size_; }
    void setSize(const QString& size);
    QString submitLabel() const { return submitLabel_; }
    void setSubmitLabel(const QString& label);
    QJSValue validateAction() const { return validateScript_; }
    void setValidateAction(const QJSValue& action);
    QJSValue submitAction() const { return submitScript_; }
    void setSubmitAction(const QJSValue& action);
    QQuickItem* formItem() const { return item_; }
    void setFormItem(QQuickItem* item);

    const std::vector<ManagementField>& fields() const { return fields_; }
    QStringList sections() const { return sections_; }
    bool showsSections() const { return sections_.size() > 1; }
    QVariantList sectionItems() const;
    QString dialogSize() const;
    QString currentSection() const { return currentSection_; }
    void chooseSection(const QString& section);
    QVariantList shownFields() const { return shown_; }
    QStringList shownKeys() const;
    bool saving() const { return saving_; }
    bool locked() const { return locked_; }
    bool inputsEnabled() const { return !saving_ && !locked_; }
    bool closeShown() const { return !saving_; }
    QString error() const { return error_; }
    QString submitText() const { return saving_ ? kSaving : submitLabel_; }
    bool dirty() const { return signature_ != initialSignature_; }
    int revision() const { return revision_; }
    int submitGeneration() const { return submitGeneration_; }

    // The value map as the caller receives it: one entry per field, hidden ones included.
    Q_INVOKABLE QVariantMap values() const;
    // The JSON text of the value map, as compared for unsaved changes.
    QString signature() const { return signature_; }
    static QString signatureOf(const QVariantMap& values);

    Q_INVOKABLE norvek::ds::PosTextController* controllerOf(const QString& key) const;
    Q_INVOKABLE QString textOf(const QString& key) const;
    Q_INVOKABLE void setText(const QString& key, const QString& text);
    Q_INVOKABLE QVariant valueOf(const QString& key) const;
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE bool optionTicked(const QString& key, const QString& option) const;
    Q_INVOKABLE void setOptionTicked(const QString& key, const QString& option, bool ticked);
    // The field check of a text input's text; empty when it passes.
    Q_INVOKABLE QString checkField(const QString& key) const;
    // What an input shows under itself: its check once the form validated its inputs.
    Q_INVOKABLE QString fieldError(const QString& key) const;
    // The identity key of a field's element.
    Q_INVOKABLE static QString identityKey(const QString& key) { return QStringLiteral("management-field-") + key; }

    // The save button. `generation` is the submit generation the button was built for; -1: any.
    Q_INVOKABLE void save(int generation = -1);
    QCoro::Task<void> saveAsync(int generation = -1);
    // The form is going away: a save that completes later changes nothing.
    Q_INVOKABLE void dismiss();

signals:
    void fieldsChanged();
    void shownChanged();
    void stateChanged();
    void valuesChanged();
    // After the next frame, focus the field's input (when it has one) and scroll it into view.
    void focusRequested(const QString& identityKey, bool hasFocusHandle);

private:
    void rebuildFromDescriptions();
    void reset();
    void refresh();
    void showFieldError(const ManagementField& field, const QString& message);
    void revealField(const QString& key, bool focusable);
    const ManagementField* fieldFor(const QString& key) const;
    QString checkText(const ManagementField& field, const QString& text, const QVariantMap& values) const;
    static bool isEmptyValue(const QVariant& value);
    void setState(bool saving, bool locked, const QString& error);

    std::vector<ManagementField> fields_;
    QVariantList descriptions_;
    QVariantMap initial_;
    QString size_;
    QString submitLabel_ = QStringLiteral("Save changes");
    QJSValue validateScript_;
    QJSValue submitScript_;
    QPointer<QQuickItem> item_;
    Submit submit_;
    Validate validate_;

    QVariantMap values_;
    std::map<QString, std::unique_ptr<PosTextController>> controllers_;
    QStringList sections_;
    QString currentSection_ = kGeneralSection;
    QVariantList shown_;
    QString initialSignature_;
    QString signature_;
    QVariantMap current_;
    bool saving_ = false;
    bool locked_ = false;
    bool validated_ = false;
    bool dismissed_ = false;
    QString error_;
    int revision_ = 0;
    int submitGeneration_ = 0;
};

}  // namespace norvek::ds

#include "core/common/management_exception.h"
#include "shared/design_system/form/management/management_form_state.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <cmath>

using namespace norvek::ds;
using Kind = ManagementFieldKind;

namespace {

ManagementField field(QString key, QString label, Kind kind, bool required = false, QString section = "General") {
    ManagementField f;
    f.key = std::move(key);
    f.label = std::move(label);
    f.kind = kind;
    f.required = required;
    f.section = std::move(section);
    return f;
}

QCoro::Task<void> keep(QVariantMap* sink, int* calls, QVariantMap values) {
    *sink = values;
    ++*calls;
    co_return;
}

QCoro::Task<void> fail(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return;
}

// A form whose save records what it was sent.
struct Form {
    ManagementFormState state;
    QVariantMap sent;
    int calls = 0;

    Form(std::vector<ManagementField> fields, QVariantMap initial = {}) {
        state.open(std::move(fields), std::move(initial));
        state.setSubmit([this](QVariantMap values) { return keep(&sent, &calls, values); });
    }
    void save() { state.save(); }
};

}  // namespace

TEST(ManagementForm, AnEmptyFormSavesTheEmptyMap) {
    Form form({});
    EXPECT_EQ(form.state.currentSection(), "General");
    EXPECT_FALSE(form.state.showsSections());
    EXPECT_EQ(form.state.dialogSize(), "compact");
    form.save();
    EXPECT_EQ(form.calls, 1);
    EXPECT_TRUE(form.sent.isEmpty());
    EXPECT_EQ(ManagementFormState::signatureOf(form.sent), "{}");
}

TEST(ManagementForm, BuildsTheValueMapByKind) {
    struct Case {
        const char* name;
        Kind kind;
        QVariant initial;
        QString typed;
        QVariant expected;
    } cases[] = {
        {"text is trimmed", Kind::Text, {}, "  Leave  ", QString("Leave")},
        {"secret keeps its spaces", Kind::Secret, {}, "  pa ss  ", QString("  pa ss  ")},
        {"date is trimmed", Kind::Date, {}, " 2026-12-18 ", QString("2026-12-18")},
        {"integer number", Kind::Number, {}, " 42 ", qlonglong(42)},
        {"exponent number", Kind::Number, {}, "1e3", 1000.0},
        {"decimal number", Kind::Number, {}, "2.5", 2.5},
        {"empty number is none", Kind::Number, {}, "", QVariant()},
        {"letters after digits are none", Kind::Number, {}, "12ab", QVariant()},
        {"NaN is none", Kind::Number, {}, "NaN", QVariant()},
        {"Infinity is none", Kind::Number, {}, "Infinity", QVariant()},
        {"overflow is none", Kind::Number, {}, "1e999", QVariant()},
        {"unset choice is none", Kind::Choice, {}, "", QVariant()},
        {"unset multiple is an empty list", Kind::Multiple, {}, "", QStringList()},
        {"unset toggle is false", Kind::Toggle, {}, "", false},
        {"initial toggle", Kind::Toggle, true, "", true},
        {"initial list is copied", Kind::Multiple, QStringList{"a", "b"}, "", QStringList{"a", "b"}},
        {"initial number shows as text", Kind::Number, 12.5, "", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap initial;
        if (c.initial.isValid()) initial.insert("v", c.initial);
        ManagementFormState state;
        state.open({field("v", "Value", c.kind)}, initial);
        if (!c.typed.isEmpty()) state.setText("v", c.typed);
        const QVariant value = state.values().value("v");
        EXPECT_EQ(value.isNull(), c.expected.isNull()) << value.toString().toStdString();
        if (!c.expected.isNull()) {
            EXPECT_EQ(value.toJsonValue(), c.expected.toJsonValue());
        }
        EXPECT_FALSE(ManagementFormState::signatureOf(state.values()).contains("nan"));
        EXPECT_FALSE(ManagementFormState::signatureOf(state.values()).contains("inf"));
    }
}

TEST(ManagementForm, EmptyRequiredValuesStopTheSaveWithTheRequiredSentence) {
    struct Case {
        Kind kind;
        const char* label;
        QString typed;
    } cases[] = {
        {Kind::Multiple, "Days", ""},
        {Kind::Choice, "Weekday", ""},
        {Kind::Text, "Reason", "    "},
        {Kind::Number, "Minimum staff", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Form form({field("a", c.label, c.kind, true)});
        if (!c.typed.isEmpty()) form.state.setText("a", c.typed);
        form.save();
        EXPECT_EQ(form.calls, 0);
        EXPECT_EQ(form.state.error(), QString(c.label) + " is required.");
        EXPECT_FALSE(form.state.saving());
    }
}

TEST(ManagementForm, NumberFieldsTakeFiniteValuesWithinTheirBounds) {
    struct Case {
        const char* typed;
        std::optional<double> max;
        bool passes;
    } cases[] = {
        {"1e3", std::nullopt, true},        {"1e3", 500.0, false},          {"100", 100.0, true},
        {"12ab", std::nullopt, false},      {"NaN", std::nullopt, false},   {"Infinity", std::nullopt, false},
        {"-Infinity", std::nullopt, false}, {"1e999", std::nullopt, false}, {"-1", std::nullopt, false},
        {"0", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto staff = field("staff", "Minimum staff", Kind::Number);
        staff.min = 0;
        staff.max = c.max;
        Form form({staff});
        form.state.setText("staff", c.typed);
        form.save();
        EXPECT_EQ(form.calls, c.passes ? 1 : 0);
        EXPECT_EQ(form.state.error(), c.passes ? QString() : QString("Enter a valid minimum staff."));
        if (c.passes) {
            EXPECT_TRUE(std::isfinite(form.sent.value("staff").toDouble()));
        }
    }
}

TEST(ManagementForm, AHiddenRequiredFieldNeverBlocksYetKeepsItsKey) {
    auto reason = field("reason", "Reason", Kind::Text, true);
    reason.visibleWhen = [](const QVariantMap& values) -> std::optional<bool> { return values["other"].toBool(); };
    Form form({field("other", "Other reason", Kind::Toggle), reason});
    EXPECT_EQ(form.state.shownKeys(), QStringList{"other"});
    form.save();
    EXPECT_EQ(form.calls, 1);
    EXPECT_TRUE(form.sent.contains("reason"));
    EXPECT_EQ(form.sent.value("reason").toString(), "");

    Form shown({field("other", "Other reason", Kind::Toggle), reason});
    shown.state.setValue("other", true);
    EXPECT_EQ(shown.state.shownKeys(), (QStringList{"other", "reason"}));
    shown.save();
    EXPECT_EQ(shown.calls, 0);
    EXPECT_EQ(shown.state.error(), "Reason is required.");
}

TEST(ManagementForm, UnsavedChangesCompareValuesNotEdits) {
    Form form({field("name", "Name", Kind::Text), field("days", "Days", Kind::Multiple)}, {{"name", "Rota"}});
    EXPECT_FALSE(form.state.dirty());
    form.state.setText("name", "Rotas");
    EXPECT_TRUE(form.state.dirty());
    form.state.setText("name", "Rota");
    EXPECT_FALSE(form.state.dirty());
    form.state.setText("name", "Rota  ");
    EXPECT_FALSE(form.state.dirty()) << "trailing spaces are trimmed from the value";
    form.state.setOptionTicked("days", "mon", true);
    EXPECT_TRUE(form.state.dirty());
    form.state.setOptionTicked("days", "mon", false);
    EXPECT_FALSE(form.state.dirty());
}

TEST(ManagementForm, AnEmptyRequiredFieldOnAnotherSectionShowsThatSection) {
    Form form({field("who", "Employee", Kind::Text, false, "Assignment"),
               field("start", "Start", Kind::Text, true, "Schedule")});
    EXPECT_EQ(form.state.sections(), (QStringList{"Assignment", "Schedule"}));
    EXPECT_TRUE(form.state.showsSections());
    EXPECT_EQ(form.state.dialogSize(), "workflow");
    EXPECT_EQ(form.state.currentSection(), "Assignment");
    EXPECT_EQ(form.state.shownKeys(), QStringList{"who"});
    QString focused;
    QObject::connect(&form.state, &ManagementFormState::focusRequested,
                     [&](const QString& key, bool) { focused = key; });
    form.save();
    EXPECT_EQ(form.state.currentSection(), "Schedule");
    EXPECT_EQ(form.state.shownKeys(), QStringList{"start"});
    EXPECT_EQ(form.state.error(), "Start is required.");
    EXPECT_EQ(focused, "management-field-start");
}

TEST(ManagementForm, SaveFailuresKeepTheDraftAndAnUnknownOutcomeLocks) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        bool locked;
        const char* banner;
    } cases[] = {
        {"unknown outcome", std::make_exception_ptr(norvek::core::ManagementException("Outcome unknown.", true)), true,
         "Outcome unknown."},
        {"refused", std::make_exception_ptr(norvek::core::ManagementException("Shift overlaps.", false)), false,
         "Shift overlaps."},
        {"unexpected", std::make_exception_ptr(std::runtime_error("socket")), false,
         "Could not save changes. Your draft is retained."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManagementFormState state;
        state.open({field("name", "Name", Kind::Text), field("on", "Active", Kind::Toggle)}, {});
        int attempts = 0;
        state.setSubmit([&](QVariantMap) {
            ++attempts;
            return fail(c.failure);
        });
        state.setText("name", "Late shift");
        state.save();
        EXPECT_EQ(state.locked(), c.locked);
        EXPECT_FALSE(state.saving());
        EXPECT_EQ(state.error(), c.banner);
        EXPECT_EQ(state.inputsEnabled(), !c.locked);
        EXPECT_EQ(state.textOf("name"), "Late shift");
        EXPECT_TRUE(state.dirty());

        state.save();
        EXPECT_EQ(attempts, c.locked ? 1 : 2) << "a locked form never sends the change again";
        state.setText("name", "Other");
        state.setValue("on", true);
        EXPECT_EQ(state.textOf("name") == "Other", !c.locked);
        EXPECT_EQ(state.values().value("on").toBool(), !c.locked);
    }
}

TEST(ManagementForm, TheWholeFormCheckRunsLastAndItsMessageStopsTheSave) {
    Form form({field("from", "From", Kind::Number), field("to", "To", Kind::Number)});
    QVariantMap checked;
    form.state.setValidate([&](const QVariantMap& values) -> std::optional<QString> {
        checked = values;
        if (values["to"].toDouble() < values["from"].toDouble()) return QString("End before start.");
        return std::nullopt;
    });
    form.state.setText("from", "9");
    form.state.setText("to", "x");
    form.save();
    EXPECT_TRUE(checked.isEmpty()) << "field checks come first";
    EXPECT_EQ(form.state.error(), "Enter a valid to.");
    form.state.setText("to", "5");
    form.save();
    EXPECT_EQ(form.state.error(), "End before start.");
    EXPECT_EQ(form.calls, 0);
    form.state.setText("to", "17");
    form.save();
    EXPECT_EQ(form.calls, 1);
    EXPECT_EQ(form.state.error(), "");
    EXPECT_EQ(form.sent.value("to").toLongLong(), 17);
}

TEST(ManagementForm, AButtonBuiltForAnEarlierSubmitActionDoesNothing) {
    Form form({});
    const int stale = form.state.submitGeneration();
    form.state.setSubmit([&](QVariantMap values) { return keep(&form.sent, &form.calls, values); });
    form.state.save(stale);
    EXPECT_EQ(form.calls, 0);
    form.state.save(form.state.submitGeneration());
    EXPECT_EQ(form.calls, 1);
}

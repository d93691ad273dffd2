#include "shared/design_system/datetime/pos_calendar_state.h"
#include "shared/design_system/datetime/pos_date_field_rules.h"
#include "shared/design_system/datetime/pos_text_controller.h"
#include "shared/design_system/datetime/pos_time_picker_state.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QQuickItem>

using namespace norvek::ds;
using norvek::testing::FakeClock;
using norvek::testing::QmlHarness;

namespace {

// Today is 29 February 2024 on the terminal's own calendar.
class LeapDayClock {
public:
    LeapDayClock() {
        clock.set(FakeClock::TimePoint{
            std::chrono::milliseconds{QDateTime(QDate(2024, 2, 29), QTime(10, 30)).toMSecsSinceEpoch()}});
        PosDateFieldRules::setClock(&clock);
    }
    ~LeapDayClock() { PosDateFieldRules::setClock(nullptr); }
    FakeClock clock;
};

const QByteArray kStage = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
PosThemeScope {
    theme: PosTheme.build(0, false)
    property alias birthdayText: birthdayController.text
    PosTextController { id: birthdayController; objectName: "birthday-controller" }
    PosTextController { id: expiryController; objectName: "expiry-controller"; text: "2031-05-01" }
    PosTextController { id: startController; objectName: "start-controller" }
    RouteNavigator {
        objectName: "nav"
        anchors.fill: parent
        initialPage: Component {
            Column {
                width: 400
                spacing: 12
                PosDateField { objectName: "birthday"; width: 400; birthday: true; controller: birthdayController }
                PosDateField {
                    objectName: "expiry"; width: 400; label: "Expiry date"; controller: expiryController
                    firstDate: "2024-01-01"; lastDate: "2030-12-31"; initialDate: "2025-06-15"
                }
                PosDateField {
                    objectName: "locked"; width: 400; label: "Received"; enabled: false; controller: expiryController
                    firstDate: "2024-01-01"; lastDate: "2030-12-31"; initialDate: "2025-06-15"
                }
                PosTimeField { objectName: "start"; width: 400; label: "Start time"; controller: startController }
                PosTimeField { objectName: "lockedTime"; width: 400; label: "End time"; enabled: false; controller: startController }
            }
        }
    }
}
)";

QQuickItem* findShown(QQuickItem* from, const QString& name) {
    if (!from || !from->isVisible()) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findShown(child, name)) return found;
    return nullptr;
}

struct Stage {
    QmlHarness harness;
    explicit Stage() { EXPECT_TRUE(harness.load(kStage, {900, 900})) << harness.errors().toStdString(); }
    QQuickItem* item(const QString& name) { return findShown(harness.window()->contentItem(), name); }
    QQuickItem* inside(const QString& field, const QString& name) { return findShown(item(field), name); }
    void tap(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        harness.tap(target);
    }
    PosCalendarState* calendar() {
        QQuickItem* picker = item("pos-date-picker");
        return picker ? picker->property("state").value<PosCalendarState*>() : nullptr;
    }
    PosTimePickerState* clock() {
        QQuickItem* picker = item("pos-time-picker");
        return picker ? picker->property("state").value<PosTimePickerState*>() : nullptr;
    }
    PosTextController* controller(const QString& name) { return harness.find<PosTextController>(name); }
    int depth() { return harness.find<norvek::toolkit::RouteNavigator>("nav")->depth(); }
};

}  // namespace

TEST(PosDateFieldRules, BirthdayRangeAndWherePickersOpen) {
    LeapDayClock today;
    const QVariantMap range = PosDateFieldRules::birthdayRange();
    EXPECT_EQ(range.value("firstDate").toString(), "1904-01-01");
    EXPECT_EQ(range.value("lastDate").toString(), "2024-02-29");
    EXPECT_EQ(range.value("initialDate").toString(), "2006-02-28");
    EXPECT_EQ(PosDateFieldRules::birthdayRange("2023-08-31").value("initialDate").toString(), "2005-08-31");

    struct DateCase {
        const char* text;
        const char* start;
    } dates[] = {
        {"2031-05-01", "2030-12-31"}, {"2020-01-01", "2024-01-01"}, {" 2026-03-04 ", "2026-03-04"},
        {"2023-02-29", "2025-06-15"}, {"", "2025-06-15"},
    };
    for (const auto& c : dates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosDateFieldRules::datePickerStart(c.text, "2024-01-01", "2030-12-31", "2025-06-15"), c.start);
    }
    struct TimeCase {
        const char* text;
        const char* start;
    } times[] = {
        {"7:5", "07:05"}, {"24:00", "00:00"}, {"12", "00:00"}, {"23:59", "23:59"}, {"ab:10", "00:00"},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosDateFieldRules::timePickerStart(c.text), c.start);
    }
}

TEST(PosDateFieldRules, CopyButtonOnlyWhenTheNameWouldChangeTheDisplayName) {
    struct Case {
        const char* name;
        const char* display;
        bool enabled;
    } cases[] = {
        {"", "", false},
        {"  ", "Tea", false},
        {"Rooibos tea", " Rooibos tea ", false},
        {"Rooibos tea", "Tea", true},
        {" Rooibos tea ", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosDateFieldRules::copyNameEnabled(c.name, c.display), c.enabled);
    }
}

TEST(PosCalendarState, TypedDatesAreCheckedAndDaysOutsideTheRangeRefused) {
    PosCalendarState calendar;
    calendar.setFirstDate("1904-01-01");
    calendar.setLastDate("2024-02-29");
    calendar.setStartDate("2006-02-28");
    calendar.setEntryMode("input");
    struct Case {
        const char* typed;
        QString error;
        const char* result;
    } cases[] = {
        {"2023-02-29", PosCalendarState::kInvalidDate, ""},
        {"2024-1-5", PosCalendarState::kInvalidDate, ""},
        {"1903-12-31", PosCalendarState::kOutOfRange, ""},
        {"2024-03-01", PosCalendarState::kOutOfRange, ""},
        {" 2024-02-29 ", "", "2024-02-29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        calendar.setTypedText(c.typed);
        EXPECT_EQ(calendar.typedError(), c.error);
        EXPECT_EQ(calendar.result(), c.result);
    }

    calendar.setEntryMode("calendar");
    calendar.setStartDate("2024-02-10");
    EXPECT_FALSE(calendar.canShowNext());
    EXPECT_FALSE(calendar.choose("2024-03-01"));
    EXPECT_TRUE(calendar.choose("2024-02-29"));
    EXPECT_EQ(calendar.result(), "2024-02-29");
    calendar.chooseYear(1904);
    EXPECT_EQ(calendar.shownYear(), 1904);
    EXPECT_EQ(calendar.shownMonth(), 2);
    calendar.showPrevious();
    calendar.showPrevious();  // January 1904 is the first month offered
    EXPECT_EQ(calendar.shownMonth(), 1);
    EXPECT_FALSE(calendar.canShowPrevious());
    // February 2024 starts on a Thursday: the grid opens on Sunday 28 January.
    calendar.setStartDate("2024-02-10");
    const QVariantList cells = calendar.cells();
    ASSERT_EQ(cells.size(), 42);
    EXPECT_EQ(cells[0].toMap().value("date").toString(), "2024-01-28");
    EXPECT_FALSE(cells[0].toMap().value("inMonth").toBool());
    EXPECT_EQ(cells[4].toMap().value("day").toInt(), 1);
    EXPECT_TRUE(cells[32].toMap().value("enabled").toBool());   // 29 February
    EXPECT_FALSE(cells[33].toMap().value("enabled").toBool());  // 1 March, outside the month
}

TEST(PosDateField, BirthdayPickerOnLeapDayOpensEighteenYearsBackAndTapsSetTheField) {
    LeapDayClock today;
    Stage stage;
    stage.tap("birthday");
    auto* calendar = stage.calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->firstDateText(), "1904-01-01");
    EXPECT_EQ(calendar->lastDateText(), "2024-02-29");
    EXPECT_EQ(calendar->selectedDate(), "2006-02-28");
    EXPECT_EQ(calendar->monthTitle(), "February 2006");
    EXPECT_FALSE(calendar->typingAllowed());
    ASSERT_NE(stage.item("pos-date-picker-headline"), nullptr);

    stage.tap("pos-calendar-next");
    stage.tap("pos-calendar-day-2006-03-09");
    stage.tap("pos-date-picker-confirm");
    EXPECT_EQ(stage.controller("birthday-controller")->text(), "2006-03-09");
    EXPECT_EQ(stage.controller("birthday-controller")->cursorPosition(), 10);
    EXPECT_EQ(stage.depth(), 1);  // the picker closed

    // A held date after the last one opens at the last; cancelling keeps the text.
    stage.tap("expiry");
    ASSERT_NE(stage.calendar(), nullptr);
    EXPECT_EQ(stage.calendar()->selectedDate(), "2030-12-31");
    stage.tap("pos-date-picker-cancel");
    EXPECT_EQ(stage.controller("expiry-controller")->text(), "2031-05-01");

    // A disabled field neither opens nor clears.
    stage.harness.tap(stage.item("locked"));
    EXPECT_EQ(stage.depth(), 1);
    stage.harness.tap(stage.inside("locked", "pos-date-field-clear"));
    EXPECT_EQ(stage.controller("expiry-controller")->text(), "2031-05-01");
    auto* clear = stage.inside("expiry", "pos-date-field-clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->property("tooltip").toString(), "Clear expiry date");
    stage.harness.tap(clear);
    EXPECT_EQ(stage.controller("expiry-controller")->text(), "");
    auto* calendarIcon = stage.inside("expiry", "pos-date-field-calendar");
    ASSERT_NE(calendarIcon, nullptr);
    EXPECT_EQ(calendarIcon->property("tooltip").toString(), "Choose expiry date");
}

TEST(PosTimeField, PickerStepsToTheTimeAndWritesItWithLeadingZeros) {
    Stage stage;
    stage.tap("start");
    auto* clock = stage.clock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->result(), "00:00");
    for (int i = 0; i < 7; ++i) stage.tap("pos-time-picker-hour-up");
    for (int i = 0; i < 5; ++i) stage.tap("pos-time-picker-minute-up");
    stage.tap("pos-time-picker-confirm");
    EXPECT_EQ(stage.controller("start-controller")->text(), "07:05");

    // The held time is where it opens again; a typed hour out of range blocks the choice.
    stage.tap("start");
    ASSERT_NE(stage.clock(), nullptr);
    EXPECT_EQ(stage.clock()->result(), "07:05");
    stage.clock()->setHourText("24");
    EXPECT_EQ(stage.clock()->hourError(), PosTimePickerState::kInvalidTime);
    EXPECT_FALSE(stage.item("pos-time-picker-confirm")->isEnabled());
    stage.tap("pos-time-picker-cancel");
    EXPECT_EQ(stage.controller("start-controller")->text(), "07:05");

    // A disabled time field neither opens nor clears.
    EXPECT_EQ(stage.depth(), 1);
    stage.harness.tap(stage.item("lockedTime"));
    EXPECT_EQ(stage.depth(), 1);
    stage.harness.tap(stage.inside("lockedTime", "pos-time-field-clear"));
    EXPECT_EQ(stage.controller("start-controller")->text(), "07:05");
}

TEST(PosDisplayNameField, CopiesTheTrimmedNameOnlyWhenItDiffers) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosTextController { id: nameController; objectName: "name"; text: " Rooibos tea " }
    PosTextController { id: displayController; objectName: "display" }
    PosDisplayNameField { objectName: "field"; width: 400; nameController: nameController; controller: displayController }
}
)")) << harness.errors().toStdString();
    auto* copy = harness.find("pos-display-name-copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    harness.tap(copy);
    EXPECT_EQ(harness.find<PosTextController>("display")->text(), "Rooibos tea");
    EXPECT_FALSE(copy->isEnabled());
    harness.find<PosTextController>("name")->setText("");
    EXPECT_FALSE(copy->isEnabled());
}

#include "shared/design_system/datetime/pos_text_controller.h"
#include "shared/design_system/phone_field/pos_phone_field_state.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosPhoneFieldState, WritesBackUneditedNumbersAndDropsTheTrunkZeroOnEdit) {
    PosPhoneFieldState state;
    QSignalSpy wrote(&state, &PosPhoneFieldState::wrote);
    state.setStoredText("+27 82 000 0001");
    EXPECT_EQ(state.country(), "ZA");
    EXPECT_EQ(state.number(), "82 000 0001");
    EXPECT_EQ(state.prefixText(), "+27");
    EXPECT_EQ(wrote.count(), 0);

    state.editNumber("82 000 0001");  // same pair: the stored text unchanged
    EXPECT_EQ(wrote.takeLast().at(0).toString(), "+27 82 000 0001");
    state.editNumber("082 000 0001");
    EXPECT_EQ(wrote.takeLast().at(0).toString(), "+27 82 000 0001");
    state.editNumber("082 000 0002");
    EXPECT_EQ(state.written(), "+27 82 000 0002");

    // An empty number with another country writes the empty text.
    state.setStoredText("");
    state.chooseCountry("gb");
    EXPECT_EQ(state.country(), "GB");
    EXPECT_EQ(wrote.takeLast().at(0).toString(), "");
    EXPECT_EQ(state.countryKey(), "phone-country-GB");
    EXPECT_EQ(state.countryAnnouncement(), "United Kingdom, +44");

    // A text without "+" or "00" is a South African national number, shown as it is.
    state.setStoredText("082 000 0001");
    EXPECT_EQ(state.country(), "ZA");
    EXPECT_EQ(state.number(), "082 000 0001");
}

TEST(PosPhoneFieldState, NumberLimitAndCountrySearch) {
    PosPhoneFieldState state;
    struct Case {
        int maxLength;
        const char* country;
        int limit;
    } cases[] = {
        {40, "ZA", 36}, {40, "BH", 35}, {6, "ZA", 6}, {8, "AE", 6}, {-1, "ZA", 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxLength);
        state.setStoredText({});
        state.chooseCountry(c.country);
        state.setMaxLength(c.maxLength);
        EXPECT_EQ(state.numberMaxLength(), c.limit);
    }
    // What the country search matches: a search for 44, gb or united finds the United Kingdom.
    EXPECT_EQ(PosPhoneFieldState::searchLabelOf("gb"), "United Kingdom +44 GB");
    EXPECT_EQ(PosPhoneFieldState::searchLabelOf("XX"), "");
    EXPECT_EQ(PosPhoneFieldState::countries().size(), 100);
    EXPECT_EQ(PosPhoneFieldState::countries().front().toMap().value("text").toString(), "Algeria (+213)");
    EXPECT_EQ(PosPhoneFieldState::countries().front().toMap().value("value").toString(), "DZ");
}

namespace {

QQuickItem* shown(QQuickItem* from, const QRegularExpression& name) {
    if (!from || !from->isVisible()) return nullptr;
    if (name.match(from->objectName()).hasMatch()) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = shown(child, name)) return found;
    return nullptr;
}

}  // namespace

TEST(PosPhoneField, PastedInternationalNumberMovesToItsCountry) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
Item {
    property string lastChange: ""
    PosTextController { id: phoneController; objectName: "controller" }
    RouteNavigator {
        objectName: "nav"
        anchors.fill: parent
        initialPage: Component {
            Item {
                PosPhoneField {
                    objectName: "phone"; width: 448; label: "Phone"; maxLength: 40; controller: phoneController
                    onChanged: (text) => lastChange = text
                }
            }
        }
    }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* controller = harness.find<PosTextController>("controller");
    ASSERT_NE(harness.find("phone-country-ZA"), nullptr);
    auto* countryLabel = shown(harness.window()->contentItem(), QRegularExpression("^pos-phone-field-country-label$"));
    ASSERT_NE(countryLabel, nullptr);
    EXPECT_EQ(countryLabel->property("text").toString(), "ZA");
    EXPECT_GT(countryLabel->width(), 0);
    EXPECT_GT(countryLabel->height(), 0);

    QGuiApplication::clipboard()->setText("+44 20 7946 0000");
    auto* input = harness.find("pos-field-input");
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    QMetaObject::invokeMethod(input, "paste");
    harness.settle();
    EXPECT_NE(harness.find("phone-country-GB"), nullptr);
    EXPECT_EQ(input->property("text").toString(), "20 7946 0000");
    EXPECT_EQ(controller->text(), "+44 20 7946 0000");
    EXPECT_EQ(root->property("lastChange").toString(), "+44 20 7946 0000");

    // A screen that sets the text is read again.
    controller->setText("+1 415 555 0100");
    harness.settle();
    EXPECT_NE(harness.find("phone-country-CA"), nullptr);
    EXPECT_EQ(input->property("text").toString(), "415 555 0100");

    // The country list: searching and choosing the United States keeps the number.
    harness.tap(harness.find("phone-country-CA"));
    auto* search = shown(harness.window()->contentItem(), QRegularExpression("^pos-dropdown-search$"));
    ASSERT_NE(search, nullptr);
    auto* searchInput = shown(search, QRegularExpression("^pos-field-input$"));
    ASSERT_NE(searchInput, nullptr);
    searchInput->forceActiveFocus();
    for (char key : std::string("united st")) QTest::keyClick(harness.window(), key);
    harness.settle();
    auto* option = shown(harness.window()->contentItem(), QRegularExpression("^tree-option-US$"));
    ASSERT_NE(option, nullptr);
    harness.tap(option);
    EXPECT_NE(harness.find("phone-country-US"), nullptr);
    EXPECT_EQ(controller->text(), "+1 415 555 0100");
}

TEST(PosPhoneField, UnfocusedLongNumberShowsItsStartAndFocusedFollowsTheCaret) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosTextController { id: phoneController; text: "+44 20 7946 0000" }
    PosPhoneField { objectName: "phone"; width: 250; label: "Recipient phone"; controller: phoneController }
}
)",
                              {600, 900});
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    harness.settle();
    auto* shownText = QmlHarness::findVisible(root, "pos-field-shown-text");
    auto* input = harness.find("pos-field-input");
    auto* prefix = harness.find("pos-field-prefix");
    ASSERT_NE(shownText, nullptr) << "unfocused, the field shows its text from the start";
    for (QQuickItem* item = shownText; item; item = item->parentItem()) {
        EXPECT_GT(item->opacity(), 0) << "drawn, not hidden under a transparent parent";
    }
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("opacity").toDouble(), 0);
    EXPECT_TRUE(shownText->property("truncated").toBool()) << "the number is too long for the field";
    const QFontMetricsF metrics(shownText->property("font").value<QFont>());
    const QString visible =
        prefix->property("text").toString() + " " +
        metrics.elidedText(shownText->property("text").toString(), Qt::ElideRight, shownText->width());
    EXPECT_TRUE(visible.startsWith("+44 20")) << visible.toStdString();
    EXPECT_TRUE(visible.endsWith(QChar(0x2026))) << "the cut is marked";

    input->forceActiveFocus();
    input->setProperty("cursorPosition", input->property("length"));
    harness.settle();
    EXPECT_FALSE(shownText->isVisible());
    EXPECT_EQ(input->property("opacity").toDouble(), 1);
    const QRectF caret = input->property("cursorRectangle").toRectF();
    EXPECT_GT(caret.x(), 0);
    EXPECT_LE(caret.right(), input->width() + 1) << "focused, the field scrolls to the caret at the end";
}

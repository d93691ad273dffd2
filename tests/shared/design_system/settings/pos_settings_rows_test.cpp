#include "shared/design_system/pos_palette.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

using norvek::ds::PosPalette;
using norvek::testing::QmlHarness;

namespace {

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Every visible item of that objectName below `under`, in tree order.
QList<QQuickItem*> visibleNamed(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> found;
    for (auto* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible()) found.append(child);
        found.append(visibleNamed(child, name));
    }
    return found;
}

PosPalette paletteOf(QQuickItem* item) { return item->property("palette").value<PosPalette>(); }

}  // namespace

TEST(PosSettingsSection, HairlinesSitBetweenRowsFromFiftySixPxToTheCardEdge) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    id: page
    x: 10
    width: 400
    spacing: 20
    property int opened: 0
    PosSettingsSection {
        objectName: "three"
        width: 400
        title: "Receipts"
        rows: [
            PosSettingsValueRow { title: "Printer"; value: "Front counter" },
            PosSettingsLinkRow { objectName: "link"; title: "Layout"; description: "Logo and footer"; tapAction: () => page.opened++ },
            PosSettingsValueRow { objectName: "after-link"; title: "Copies"; value: "1" }
        ]
    }
    PosSettingsSection {
        objectName: "one"
        width: 400
        title: ""
        description: "Applies to this terminal only."
        rows: [ PosSettingsValueRow { title: "Name"; value: "Till 2" } ]
    }
    PosSettingsSection {
        objectName: "custom"
        width: 400
        title: "Custom"
        child: PosSettingsRows {
            rows: [
                PosSettingsValueRow { objectName: "inner-a"; title: "A"; value: "1" },
                PosSettingsValueRow { title: "B"; value: "2" }
            ]
        }
    }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    const qreal cardLeft = 10;
    const qreal cardRight = 410;

    struct Case {
        const char* section;
        int hairlines;
    } cases[] = {{"three", 2}, {"one", 0}, {"custom", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const auto lines = visibleNamed(harness.find(c.section), "settings-hairline");
        ASSERT_EQ(lines.size(), c.hairlines);
        for (auto* line : lines) {
            const QRectF r = sceneRect(line);
            EXPECT_DOUBLE_EQ(r.left(), cardLeft + 56);
            EXPECT_DOUBLE_EQ(r.right(), cardRight);
            EXPECT_DOUBLE_EQ(r.height(), 1);
        }
    }

    // Plain rows are padded 16; the link row spans the card and pads its own text by 16.
    auto* link = harness.find("link");
    EXPECT_DOUBLE_EQ(sceneRect(link).left(), cardLeft);
    EXPECT_DOUBLE_EQ(sceneRect(link).width(), 400);
    EXPECT_DOUBLE_EQ(sceneRect(harness.find("after-link")).left(), cardLeft + 16);
    EXPECT_DOUBLE_EQ(sceneRect(visibleNamed(link, "settings-link-title").first()).left(), cardLeft + 16);
    harness.tapAt(link->mapToScene(QPointF(395, link->height() / 2)));
    EXPECT_EQ(root->property("opened").toInt(), 1);

    // Inside the custom child (padded 16) the rows take no further padding.
    EXPECT_DOUBLE_EQ(sceneRect(harness.find("inner-a")).left(), cardLeft + 16);

    // An untitled section has no caption, and its description still follows the card.
    auto* untitled = harness.find("one");
    const auto description = visibleNamed(untitled, "settings-section-description");
    ASSERT_EQ(description.size(), 1);
    EXPECT_EQ(description.first()->property("text").toString(), "Applies to this terminal only.");
    EXPECT_DOUBLE_EQ(sceneRect(untitled).top(),
                     sceneRect(visibleNamed(untitled, "settings-section-rows").first()).top());
}

TEST(PosSettingsRows, RowsSwitchLayoutsExactlyAtTheirBreakpoints) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    PosSettingsValueRow { objectName: "value-299"; width: 299; title: "Branch"; value: "Main street"; locationScoped: true }
    PosSettingsValueRow { objectName: "value-300"; width: 300; title: "Branch"; value: "Main street"; locationScoped: true }
    PosSettingsActionRow { objectName: "action-239"; width: 239; title: "Printer"; status: "Connected"; ok: true
        command: PosSettingsCommandButton { label: "Test" } }
    PosSettingsActionRow { objectName: "action-240"; width: 240; title: "Printer"; status: "Connected"; ok: true
        command: PosSettingsCommandButton { label: "Test" } }
    PosSettingsActionRow { objectName: "action-bare"; width: 200; title: "Drawer"; description: "Connected"; status: "Connected" }
    PosSettingsFieldRow { objectName: "field-719"; width: 719; title: "Paper"; description: "Roll width"
        field: Rectangle { implicitHeight: 44 } }
    PosSettingsFieldRow { objectName: "field-720"; width: 720; title: "Paper"; description: "Roll width"
        field: Rectangle { implicitHeight: 44 } }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();

    auto scope = [&](const char* row) { return visibleNamed(harness.find(row), "settings-value-scope").size(); };
    EXPECT_FALSE(harness.find("value-299")->property("oneLine").toBool());
    EXPECT_EQ(scope("value-299"), 0);
    EXPECT_TRUE(harness.find("value-300")->property("oneLine").toBool());
    EXPECT_EQ(scope("value-300"), 1);

    auto secondLine = [&](const char* row) {
        return visibleNamed(harness.find(row), "settings-action-second-line").size();
    };
    EXPECT_EQ(secondLine("action-239"), 1);
    EXPECT_EQ(secondLine("action-240"), 0);
    EXPECT_EQ(secondLine("action-bare"), 1);  // a status alone still takes the second line
    auto* bare = harness.find("action-bare");
    EXPECT_EQ(visibleNamed(bare, "settings-action-description").size(), 0);  // equals the status
    // The status is end-aligned on the second line.
    auto* status = visibleNamed(bare, "settings-action-status").first();
    EXPECT_NEAR(sceneRect(status).right(), sceneRect(bare).right(), 0.5);
    EXPECT_EQ(status->property("color").value<QColor>(), paletteOf(bare).textMuted());
    auto* okStatus = visibleNamed(harness.find("action-239"), "settings-action-status").first();
    EXPECT_EQ(okStatus->property("color").value<QColor>(), paletteOf(bare).success());

    auto slotOf = [&](const char* row) {
        return sceneRect(visibleNamed(harness.find(row), "settings-field-slot").first());
    };
    EXPECT_DOUBLE_EQ(slotOf("field-719").width(), 719);
    EXPECT_GT(slotOf("field-719").top(), sceneRect(harness.find("field-719")).top());
    EXPECT_DOUBLE_EQ(slotOf("field-720").width(), 300);
    EXPECT_DOUBLE_EQ(slotOf("field-720").right(), sceneRect(harness.find("field-720")).right());
}

TEST(PosSettingsStatusTag, AttentionMakesItWarmWithAWarningOutline) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Row {
    PosSettingsStatusTag { objectName: "saved"; label: "Saved"; attention: false }
    PosSettingsStatusTag { objectName: "unsaved"; label: "Not saved"; attention: true }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    const PosPalette palette = paletteOf(harness.find("saved"));
    struct Case {
        const char* tag;
        QColor fill;
        QColor border;
    } cases[] = {
        {"saved", palette.surfaceMuted(), palette.border()},
        {"unsaved", palette.warningSurface(), palette.warningBorder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* tag = harness.find(c.tag);
        EXPECT_EQ(tag->property("color").value<QColor>(), c.fill);
        EXPECT_EQ(tag->property("border").value<QObject*>()->property("color").value<QColor>(), c.border);
    }
}

TEST(PosSettingsChoices, ChoosingCallsTheActionAndReadOnlyRowsDoNotReact) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    property string layout: "list"
    property var picks: []
    PosSettingsChoices {
        objectName: "layout"; width: 400; title: "Product layout"; value: parent.layout
        options: [{ value: "list", label: "List", description: "One product per row", preview: "list" },
                  { value: "grid", label: "Grid", description: "Tiles with pictures", preview: "grid" }]
        action: (v) => { parent.picks = parent.picks.concat([v]); parent.layout = v }
    }
    PosSettingsChoices {
        objectName: "unmatched"; width: 400; title: "Tabs"; value: "none"
        options: [{ value: "top", label: "Top", description: "Above" }, { value: "side", label: "Side", description: "Beside" }]
        action: (v) => {}
    }
    PosSettingsChoices {
        objectName: "readonly"; width: 400; title: "Theme"; value: "light"
        options: [{ value: "light", label: "Light", description: "Bright" }, { value: "dark", label: "Dark", description: "Dim" }]
    }
    PosSettingsChoices {
        objectName: "many"; width: 400; title: "Receipt style"; value: "a"
        options: [{ value: "a", label: "Automatic layout" }, { value: "b", label: "Compact list view" },
                  { value: "c", label: "Large grid tiles" }, { value: "d", label: "Stacked with tabs" },
                  { value: "e", label: "Everything at once" }]
        action: (v) => {}
    }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto description = [&](const char* row) {
        const auto found = visibleNamed(harness.find(row), "settings-row-description");
        return found.isEmpty() ? QString() : found.first()->property("text").toString();
    };
    auto labels = [&](const char* row) { return visibleNamed(harness.find(row), "segmented-label"); };
    auto thumbs = [&](const char* row) { return visibleNamed(harness.find(row), "segmented-thumb").size(); };

    auto* layout = harness.find("layout");
    EXPECT_TRUE(layout->property("oneLine").toBool());
    EXPECT_EQ(description("layout"), "One product per row");
    harness.tap(labels("layout")[1]);
    EXPECT_EQ(root->property("layout").toString(), "grid");
    EXPECT_EQ(description("layout"), "Tiles with pictures");
    harness.tap(labels("layout")[1]);  // the selected one again still reports
    EXPECT_EQ(root->property("picks").toStringList(), (QStringList{"grid", "grid"}));

    EXPECT_EQ(description("unmatched"), "");
    EXPECT_EQ(thumbs("unmatched"), 0);
    for (auto* label : labels("unmatched")) EXPECT_EQ(label->property("font").value<QFont>().weight(), 500);

    auto* readOnly = harness.find("readonly");
    const PosPalette palette = paletteOf(harness.find("layout"));
    harness.tap(labels("readonly")[1]);
    EXPECT_EQ(readOnly->property("value").toString(), "light");
    EXPECT_EQ(visibleNamed(readOnly, "settings-row-title").first()->property("color").value<QColor>(),
              palette.textMuted());
    EXPECT_EQ(labels("readonly")[1]->property("color").value<QColor>(), palette.textPlaceholder());

    auto* many = harness.find("many");
    EXPECT_FALSE(many->property("oneLine").toBool());
    auto* strip = visibleNamed(many, "settings-choices-strip").first();
    EXPECT_GT(strip->property("contentWidth").toReal(), strip->width());
    EXPECT_TRUE(strip->property("interactive").toBool());
}

#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using norvek::testing::QmlHarness;

namespace {

struct Box {
    qreal x, y, width;
};

Box boxOf(QmlHarness& harness, const QString& name) {
    auto* item = harness.find(name);
    EXPECT_NE(item, nullptr) << name.toStdString();
    if (!item) return {-1, -1, -1};
    const QPointF at = item->mapToItem(harness.root(), QPointF(0, 0));
    return {at.x(), at.y(), item->width()};
}

}  // namespace

TEST(PosFormFieldGrid, PairsShortFieldsAndGivesTilesARowAtTheWidthsItIsGiven) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosFormFieldGrid {
        objectName: "grid"
        width: 600
        PosTextField { objectName: "name"; label: "Name" }
        PosTextField { objectName: "code"; label: "Code" }
        PosCheckboxListTile { objectName: "one"; title: "Active"; action: (v) => {} }
        PosTextField { objectName: "note"; label: "Note" }
        PosCheckboxListTile { objectName: "a"; title: "A"; action: (v) => {} }
        PosCheckboxListTile { objectName: "b"; title: "B"; action: (v) => {} }
        PosCheckboxListTile { objectName: "c"; title: "C"; action: (v) => {} }
        PosFormFieldSpan { objectName: "span"; PosTextField { objectName: "spanned"; label: "Spanned" } }
    }
}
)")) << harness.errors().toStdString();
    auto* grid = harness.find("grid");

    const Box name = boxOf(harness, "name"), code = boxOf(harness, "code"), one = boxOf(harness, "one");
    EXPECT_EQ(name.width, 290);
    EXPECT_EQ(code.width, 290);
    EXPECT_EQ(code.x, 310);
    EXPECT_EQ(code.y, name.y);
    EXPECT_EQ(one.width, 600);  // a lone checkbox tile takes its own row
    EXPECT_GT(one.y, name.y);
    const Box note = boxOf(harness, "note");
    EXPECT_EQ(note.width, 290);
    // Three tiles in a row become one choice group of their own row: two columns of 290.
    const Box a = boxOf(harness, "a"), b = boxOf(harness, "b"), c = boxOf(harness, "c");
    EXPECT_GT(a.y, note.y);
    EXPECT_EQ(a.width, 290);
    EXPECT_EQ(b.x, 310);
    EXPECT_EQ(b.y, a.y);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y - a.y, harness.find("a")->height() + 8);
    EXPECT_EQ(boxOf(harness, "spanned").width, 600);

    grid->setWidth(500);  // below 532: one column
    harness.settle();
    for (const char* key : {"name", "code", "one", "note", "spanned"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(boxOf(harness, key).width, 500);
    }
    EXPECT_GT(boxOf(harness, "code").y, boxOf(harness, "name").y);
    EXPECT_EQ(boxOf(harness, "a").width, 500);  // a choice group under 540 is one column
}

TEST(PosPickerFieldGrid, NeverLeavesAHalfWidthFieldAlone) {
    struct Case {
        const char* fullWidth;
        qreal textScale;
        qreal width;
        std::vector<qreal> widths;
    } cases[] = {
        {"[]", 1, 400, {195, 195, 195, 195, 400}},
        {"[2]", 1, 400, {195, 195, 400, 195, 195}},
        {"[]", 2, 500, {500, 500, 500, 500, 500}},  // threshold 600 at text scale 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullWidth);
        QmlHarness harness;
        const QByteArray qml = QByteArray(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosPickerFieldGrid {
        width: )") + QByteArray::number(c.width) +
                               R"(
        textScale: )" + QByteArray::number(c.textScale) +
                               R"(
        fullWidthIndices: )" + c.fullWidth +
                               R"(
        PosTextField { objectName: "f0"; label: "Quantity" }
        PosTextField { objectName: "f1"; label: "Cost" }
        PosTextField { objectName: "f2"; label: "Supplier code" }
        PosTextField { objectName: "f3"; label: "Pack size" }
        PosTextField { objectName: "f4"; label: "Discount" }
    }
}
)";
        ASSERT_TRUE(harness.load(qml)) << harness.errors().toStdString();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(boxOf(harness, QStringLiteral("f%1").arg(i)).width, c.widths[size_t(i)]) << i;
        // Ten apart within a row, twenty between rows.
        const Box f0 = boxOf(harness, "f0"), f1 = boxOf(harness, "f1");
        if (c.widths[0] < c.width) {
            EXPECT_EQ(f1.x, 205);
        } else {
            EXPECT_EQ(f1.y - f0.y, harness.find("f0")->height() + 20);
        }
    }
}

TEST(PosFormFieldColumn, StacksTwentyApartFourteenInAModalScopeAndDropsSpacersWhenAsked) {
    struct Case {
        bool modal;
        bool drop;
        qreal gapBetween;
    } cases[] = {
        {false, true, 20},
        {false, false, 20 + 24 + 20},
        {true, true, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modal << c.drop);
        QmlHarness harness;
        const QByteArray column = QByteArray(R"(
    PosFormFieldColumn {
        width: 400
        dropSpacers: )") + (c.drop ? "true" : "false") +
                                  R"(
        PosTextField { objectName: "first"; label: "First" }
        Item { width: 10; height: 24 }
        PosTextField { objectName: "second"; label: "Second" }
    })";
        const QByteArray qml = "import QtQuick\nimport Norvek.DesignSystem\n" +
                               (c.modal ? "PosModalFieldScope {" + column + "\n}" : "Item {" + column + "\n}");
        ASSERT_TRUE(harness.load(qml)) << harness.errors().toStdString();
        auto* first = harness.find("first");
        const Box a = boxOf(harness, "first"), b = boxOf(harness, "second");
        EXPECT_EQ(a.y, 0);
        EXPECT_EQ(a.width, 400);
        EXPECT_EQ(b.y - a.y - first->height(), c.gapBetween);
    }
}

TEST(PosFormChoiceGroup, OneColumnForOneTileTwoFromFiveHundredForty) {
    struct Case {
        int tiles;
        qreal width;
        qreal tileWidth;
    } cases[] = {
        {1, 900, 900},
        {2, 540, 260},
        {2, 539, 539},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QmlHarness harness;
        QByteArray tiles;
        for (int i = 0; i < c.tiles; ++i)
            tiles += "PosCheckboxListTile { objectName: \"t" + QByteArray::number(i) + "\"; title: \"T\" }\n";
        ASSERT_TRUE(harness.load("import QtQuick\nimport Norvek.DesignSystem\nItem { PosFormChoiceGroup { width: " +
                                 QByteArray::number(c.width) + "\n" + tiles + "} }"))
            << harness.errors().toStdString();
        EXPECT_EQ(boxOf(harness, "t0").width, c.tileWidth);
        if (c.tiles == 2 && c.tileWidth < c.width) {
            EXPECT_EQ(boxOf(harness, "t1").x, 280);
        }
    }
}

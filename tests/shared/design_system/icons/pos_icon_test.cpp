#include "shared/design_system/icons/pos_icon_painter.h"
#include "shared/design_system/icons/pos_line_icons.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSvgRenderer>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosLineIcons, EveryIconOfTheSetIsAValidDrawing) {
    const auto icons = allLineIcons();
    EXPECT_EQ(icons.size(), 138u);
    QSet<int> codePoints;
    for (const auto& icon : icons) {
        SCOPED_TRACE(QString::number(icon.codePoint, 16).toStdString());
        EXPECT_GE(icon.codePoint, 0xF0000);
        EXPECT_LE(icon.codePoint, 0xF00A4);
        codePoints.insert(icon.codePoint);
        QSvgRenderer renderer(PosIconDocuments::document(icon).toUtf8());
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));
    }
    EXPECT_EQ(codePoints.size(), 138) << "each constant keeps its own code point";
    EXPECT_EQ(lineIconFor(0xF0083)->body, std::string(PosLineIcons::clock.body)) << "same drawing, own code point";
    EXPECT_EQ(lineIconFor(0xF0009), nullptr);
}

TEST(PosLineIcons, TheDocumentWrapsTheBodyInTheStrokeRules) {
    const QString doc = PosIconDocuments::document(PosLineIcons::clock);
    EXPECT_EQ(doc,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><g fill=\"none\" stroke=\"#000\" "
              "stroke-width=\"1.7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"><circle cx=\"12\" cy=\"12\" "
              "r=\"10\"/><path d=\"M12 6v6l4 2\"/></g></svg>");
    const int built = PosIconDocuments::documentsBuilt();
    PosIconDocuments::document(PosLineIcons::clock);
    EXPECT_EQ(PosIconDocuments::documentsBuilt(), built) << "built once, then reused";
}

TEST(PosLineIcons, RenderingTintsEveryStrokedPixel) {
    const QImage image =
        PosIconDocuments::render(PosIconDocuments::document(PosLineIcons::minus).toUtf8(), 48, QColor(0xFF, 0, 0));
    const QColor middle = image.pixelColor(24, 24);
    EXPECT_EQ(middle.red(), 255);
    EXPECT_EQ(middle.green(), 0);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_EQ(image.pixelColor(24, 4).alpha(), 0) << "untouched pixels stay clear";
}

TEST(PosIcon, SizeAndColourComeFromTheIconThemeUnlessGiven) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosIcon { objectName: "plain"; icon: PosLineIcons.clock }
    PosIconTheme {
        size: 18
        color: "#ff0000"
        iconOpacity: 0.5
        PosIcon { objectName: "ambient"; icon: PosLineIcons.clock }
        PosIcon { objectName: "explicit"; icon: PosLineIcons.clock; size: 30; color: "#ff0000" }
    }
    PosThemeScope {
        theme: PosTheme.build(0, true)
        PosLineGlyph { objectName: "dark-glyph"; path: "M6 6l12 12"; size: 20 }
    }
    PosLineGlyph { objectName: "light-glyph"; path: "M6 6l12 12"; size: 20 }
    PosCloseGlyph { objectName: "close" }
}
)")) << h.errors().toStdString();
    auto* plain = h.find("plain");
    EXPECT_EQ(plain->width(), 24);
    EXPECT_EQ(plain->property("resolvedColor").value<QColor>().rgba(), 0xFF747479u) << "the theme's icon colour";
    auto* ambient = h.find("ambient");
    EXPECT_EQ(ambient->width(), 18);
    EXPECT_NEAR(ambient->property("resolvedColor").value<QColor>().alphaF(), 0.5, 0.01);
    auto* given = h.find("explicit");
    EXPECT_EQ(given->width(), 30);
    EXPECT_EQ(given->property("resolvedColor").value<QColor>().rgba(), 0xFFFF0000u)
        << "an explicit colour is used as given";

    auto glyphColor = [&](const char* name) { return h.find(name)->findChild<PosIconPainter*>()->color().rgba(); };
    EXPECT_EQ(glyphColor("dark-glyph"), 0xFFFFFFFFu);
    EXPECT_EQ(glyphColor("light-glyph"), 0xFF1D1D1Fu);
    EXPECT_EQ(h.find("close")->width(), 18);
    EXPECT_EQ(glyphColor("close"), 0xFF747479u);
}

TEST(PosIcon, PaintsTheTintedIconOnScreen) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Rectangle {
    color: "white"
    PosIcon { x: 0; y: 0; icon: PosLineIcons.minus; size: 48; color: "#0000ff" }
}
)")) << h.errors().toStdString();
    const int renders = PosIconDocuments::iconRenders();
    const QImage frame = h.window()->grabWindow();
    const QColor middle = frame.pixelColor(24, 24);
    EXPECT_LT(middle.red(), 40);
    EXPECT_GT(middle.blue(), 215);
    EXPECT_EQ(frame.pixelColor(24, 4), QColor(Qt::white));
    h.window()->grabWindow();
    EXPECT_EQ(PosIconDocuments::iconRenders(), renders) << "the tinted picture is cached";
}

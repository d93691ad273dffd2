#include "shared/design_system/pos_component_text_styles.h"
#include "shared/design_system/pos_theme_data.h"
#include "shared/design_system/surfaces/pos_shadows.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace norvek::ds;

TEST(PosComponentTextStyles, BuildOnTheScaleWithTheComponentsOwnSizeAndWeight) {
    const PosThemeData theme;
    struct Case {
        const char* name;
        int pixelSize;
        int weight;
        double letterSpacing;
    } cases[] = {
        {"dialogTitle", 26, 700, -0.6},  // its own spacing
        {"fieldLabel", 12, 500, 0.5},    // labelMedium's spacing kept
        {"settingsTitle", 16, 600, 0},
        {"bodyMedium", 14, 400, 0.25},  // a scale style by its own name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = theme.font(QString::fromLatin1(c.name));
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_NEAR(font.letterSpacing(), c.letterSpacing, 1.0 / 64) << "fonts keep spacing in 64ths";
        EXPECT_EQ(font.family(), QStringLiteral("NorvekInter"));
    }
    EXPECT_EQ(theme.fontWeighted("settingsValue", 600).weight(), 600);
    EXPECT_EQ(theme.fontSized("pinDigit", 24).pixelSize(), 24);
    EXPECT_EQ(theme.fontWeighted("pinDigit", 700).pixelSize(), 32);
}

TEST(PosComponentTextStyles, EveryStyleNamedInTheQmlExists) {
    // An unknown name would quietly fall back to bodyMedium, so the names the components
    // write are checked against the table.
    QSet<QString> known;
    for (const auto& name : posComponentTextStyleNames()) known.insert(name);
    for (const auto& name : PosThemeData::textStyleNames()) known.insert(name);
    const QRegularExpression call(R"(theme\.font(?:Weighted|Sized)?\(([^\n]*)\))");
    // Quoted names, but not the texts a choice between two styles compares with.
    const QRegularExpression quoted(R"re((?<![=!]= )"([A-Za-z]+)")re");
    int checked = 0;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = call.globalMatch(text); m.hasNext();) {
            for (auto q = quoted.globalMatch(m.next().captured(1)); q.hasNext();) {
                const QString name = q.next().captured(1);
                EXPECT_TRUE(known.contains(name)) << path.toStdString() << ": " << name.toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40) << "the design system's QML is in the resources";
}

TEST(PosShadows, RingsFadeEachShadowOutOverItsBlur) {
    const QVariantList rings = PosShadows::rings(PosShadows::toList({{QColor::fromRgba(0x33000000), 0, 14, 40, 0}}));
    ASSERT_EQ(rings.size(), 20) << "one ring per 2 px of blur";
    const QVariantMap outer = rings.front().toMap();
    const QVariantMap inner = rings.back().toMap();
    EXPECT_DOUBLE_EQ(outer.value("grow").toDouble(), 40 / 1.5);
    EXPECT_GT(outer.value("grow").toDouble(), inner.value("grow").toDouble());
    EXPECT_DOUBLE_EQ(outer.value("y").toDouble(), 14);
    EXPECT_NEAR(outer.value("color").value<QColor>().alphaF() * 20, 0x33 / 255.0, 1e-3)
        << "the rings add up to the shadow's colour";
    const QVariantList hairline = PosShadows::rings(PosShadows::toList({{QColor::fromRgba(0x0A000000), 0, 0, 0, 1}}));
    ASSERT_EQ(hairline.size(), 1);
    EXPECT_DOUBLE_EQ(hairline.front().toMap().value("grow").toDouble(), 1);
}

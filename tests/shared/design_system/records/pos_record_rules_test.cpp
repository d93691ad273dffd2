#include "shared/design_system/records/pos_payment_workspace.h"
#include "shared/design_system/records/pos_record_action_glyph.h"
#include "shared/design_system/records/pos_record_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

using namespace norvek::ds;

TEST(PosRecordSummary, LinesOfThreeOrTwoOnACompactScreen) {
    EXPECT_EQ(PosRecordRules::summaryLines(7, 1280), (QList<int>{3, 3, 1}));
    EXPECT_EQ(PosRecordRules::summaryLines(7, 640), (QList<int>{2, 2, 2, 1}));
    EXPECT_EQ(PosRecordRules::summaryLines(0, 1280), QList<int>{});
    EXPECT_EQ(PosRecordRules::summaryValueSize(640), 13.5);
    EXPECT_EQ(PosRecordRules::summaryValueSize(641), 15.5);
}

TEST(PosRecordDetails, TotalsAndMetadataFollowTheWidth) {
    EXPECT_EQ(PosRecordRules::totalsWidth(641, 641), 320);
    EXPECT_EQ(PosRecordRules::totalsWidth(640, 640), 640);
    EXPECT_EQ(PosRecordRules::metadataColumns(639), 1);
    EXPECT_EQ(PosRecordRules::metadataColumns(640), 2);
    EXPECT_EQ(PosRecordRules::metadataBoxWidth(640), 312) << "8 px narrower than half";
    EXPECT_EQ(PosRecordRules::metadataBoxWidth(639), 639);
    EXPECT_FALSE(PosRecordRules::totalDivided(0, true));
    EXPECT_TRUE(PosRecordRules::totalDivided(2, true));
    EXPECT_FALSE(PosRecordRules::totalDivided(1, false));
    EXPECT_FALSE(PosRecordRules::hasMetadata(0, {0, 0}));
    EXPECT_TRUE(PosRecordRules::hasMetadata(0, {0, 2}));
    EXPECT_EQ(PosRecordRules::shownNotes({"  ", "Extra hot"}), QStringList{"Extra hot"});
    EXPECT_FALSE(PosRecordRules::variantShown("   "));
    EXPECT_EQ(PosRecordRules::quantityText("1"), QString("1×"));
}

TEST(PosRecordActions, GlyphByKeywordOrder) {
    const QString pencil = "M4 20h4L19 9l-4-4L4 16zM13.5 6.5l4 4";
    const QString trash = "M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3";
    const QString fallback = "M14 4h6v6M20 4l-9 9M18 14v6H4V6h6";
    struct Case {
        const char* label;
        QString glyph;
    } cases[] = {
        {"Edit booking", pencil},
        {"Mark as no show", "M12 3a9 9 0 1 0 0 18 9 9 0 1 0 0-18M9 9l6 6M15 9l-6 6"},
        {"Deposit and activity", "M3 7h18v10H3zM12 9.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 1 0 0-5"},
        {"EXPORT CSV", "M12 4v11M7 10l5 5 5-5M5 20h14"},
        {"Adjust stock", "M4 7h10M18 7h2M4 17h4M12 17h8M14 5v4M8 15v4"},
        {"Publish shift", "M4 12l16-8-6 16-3-7z"},
        {"Print then remove", trash},
        {"Resend", fallback},
        {"Open details", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(posRecordActionGlyph(c.label), c.glyph);
    }
}

TEST(PosRecordActions, DestructiveRowsComeAfterTheOthers) {
    const QVariantList actions{QVariantMap{{"label", "A"}, {"destructive", true}}, QVariantMap{{"label", "B"}},
                               QVariantMap{{"label", "C"}, {"destructive", true}},
                               QVariantMap{{"label", "D"}, {"glyph", "M1 1"}}};
    QStringList order;
    for (const QVariant& row : PosRecordActionsRules::rows(actions)) order << row.toMap()["label"].toString();
    EXPECT_EQ(order, (QStringList{"B", "D", "A", "C"}));
    EXPECT_EQ(PosRecordActionsRules::rows(actions)[1].toMap()["glyph"], "M1 1");
    EXPECT_TRUE(PosRecordActionsRules::rows({}).isEmpty());
}

TEST(PosPaymentWorkspace, PaddingsAndCompactness) {
    struct Pad {
        double w, h, horizontal, vertical;
    } pads[] = {{1366, 768, 16, 16}, {1920, 1080, 20, 20}, {600, 900, 16, 8}};
    for (const auto& p : pads) {
        SCOPED_TRACE(p.w);
        EXPECT_EQ(PosPaymentWorkspace::horizontalPadding(p.w, p.h), p.horizontal);
        EXPECT_EQ(PosPaymentWorkspace::verticalPadding(p.w, p.h), p.vertical);
    }
    struct Compact {
        double width;
        bool compact;
    } widths[] = {{1280, true}, {1319, true}, {1320, false}, {1440, false}, {600, true}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(PosPaymentWorkspace::isCompact(c.width), c.compact);
    }
    EXPECT_EQ(PosPaymentWorkspace::minimumContentHeight(600, 16), 568);
    EXPECT_EQ(PosPaymentWorkspace::minimumContentHeight(std::numeric_limits<double>::infinity(), 16), 0);
    EXPECT_FALSE(PosPaymentWorkspace::fileActionAllowed(false, true));
    EXPECT_FALSE(PosPaymentWorkspace::fileActionAllowed(true, false));
    EXPECT_TRUE(PosPaymentWorkspace::fileActionAllowed(false, false));
    EXPECT_FALSE(PosPaymentWorkspace::remotePager(50, 50));
}

TEST(PosChecklist, OpenItemsFirst) {
    const std::vector<std::string> items{"A", "b", "C", "d"};
    const auto ordered = posChecklistAttentionFirst<std::string>(
        items, [](const std::string& s) { return std::isupper(static_cast<unsigned char>(s[0])) != 0; });
    EXPECT_EQ(ordered, (std::vector<std::string>{"b", "d", "A", "C"}));
    EXPECT_TRUE(posChecklistAttentionFirst<std::string>({}, [](const std::string&) { return true; }).empty());
}

#include "shared/phone/pos_phone_numbers.h"

#include <gtest/gtest.h>

using namespace norvek::phone;

TEST(PosPhoneCountries, TableShape) {
    const auto& all = posPhoneCountries();
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front().name, "Algeria");
    EXPECT_EQ(all.back().isoCode, "ZW");
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& c) { return c.trunkPrefix; }), 61);
    EXPECT_EQ(posPhoneCountry(" za ")->nationalLength, 9);
    EXPECT_EQ(posPhoneCountry("us")->nationalLength, 10);
    EXPECT_FALSE(posPhoneCountry("GB")->nationalLength.has_value());
    EXPECT_FALSE(posPhoneCountry("XX").has_value());
    EXPECT_EQ(posPhoneCountry("ZA")->flag(), "\xF0\x9F\x87\xBF\xF0\x9F\x87\xA6");
    EXPECT_EQ(posDefaultPhoneCountry(), "ZA");
}

TEST(PosPhoneNumbers, ReadsInternationalNumbers) {
    struct Case {
        const char* value;
        const char* preferred;
        const char* country;
        const char* number;
    } cases[] = {
        {"+44 20 7946 0000", "ZA", "GB", "20 7946 0000"}, {"0044 (20) 7946-0000", "ZA", "GB", "(20) 7946-0000"},
        {"+1 415 555 0100", "ZA", "CA", "415 555 0100"},  {"+1 415 555 0100", "US", "US", "415 555 0100"},
        {" +2 7 82 000 0001", "ZA", "ZA", "82 000 0001"}, {"+971 50 123 4567", "ZA", "AE", "50 123 4567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto parts = posReadInternationalPhone(c.value, c.preferred);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(*parts, (PosPhoneParts{c.country, c.number}));
    }
    EXPECT_FALSE(posReadInternationalPhone("082 000 0001", "ZA"));
    EXPECT_FALSE(posReadInternationalPhone("+999 1234", "ZA"));
    EXPECT_EQ(posReadStoredPhone(" 082 000 0001 "), (PosPhoneParts{"ZA", "082 000 0001"}));
    EXPECT_EQ(posReadStoredPhone(""), (PosPhoneParts{"ZA", ""}));
}

TEST(PosPhoneNumbers, FormatsAndKeepsUneditedValues) {
    struct Case {
        const char* iso;
        const char* number;
        const char* expected;
    } cases[] = {
        {"ZA", "082 000 0001", "+27 82 000 0001"},
        {"ZA", "082  000\t0001", "+27 82 000 0001"},
        {"ZA", "(082) 000 0001", "+27 (82) 000 0001"},
        {"ZA", "0", "+27 0"},
        {"IT", "06 1234 5678", "+39 06 1234 5678"},
        {"ZA", "   ", ""},
        {"XX", " 123 ", "123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(posFormatInternationalPhone(c.iso, c.number), c.expected);
    }
    const std::string stored = "+27 82 000 0001";
    const auto origin = posReadStoredPhone(stored);
    EXPECT_EQ(posPhoneFieldValue(origin, origin, stored), stored);
    EXPECT_EQ(posPhoneFieldValue({"ZA", "082 000 0001"}, origin, stored), "+27 82 000 0001");
    EXPECT_EQ(posPhoneFieldValue({"GB", ""}, posReadStoredPhone(""), ""), "");
}

TEST(PosPhoneNumbers, ValidatesCompleteNumbers) {
    struct Case {
        const char* value;
        bool valid;
        bool unfinished;
    } cases[] = {
        {"+1 415 555 0100", true, false},  {"+1 415 555 010", false, true},
        {"+44 20 7946 0000", true, false}, {"+27 082 000 0001", true, false},
        {"+27 82 000 0001", true, false},  {"+27 82 000 001", false, true},
        {"+12345", false, true},           {"082 000 0001", false, false},
        {"+27 82 abc 0001", false, true},  {"+1234567890123456", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(posIsValidInternationalPhone(c.value), c.valid);
        EXPECT_EQ(posIsUnfinishedPhone(c.value), c.unfinished);
    }
}

TEST(PosPhoneNumbers, SearchMatchesNationalAndInternationalForms) {
    struct Case {
        const char* value;
        const char* query;
        bool matches;
    } cases[] = {
        {"+27 82 000 0001", "082 000", true}, {"082 000 0001", "27 820", true},  {"+27 82 000 0001", "0001", true},
        {"+27 82 000 0001", "abc", false},    {"+27 82 000 0001", "...", false}, {"", "082", false},
        {"+44 20 7946 0000", "082", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.query);
        EXPECT_EQ(posPhoneMatchesSearch(c.value, c.query), c.matches);
    }
    EXPECT_EQ(posPhoneMatchValues("082 000 0001"),
              (std::vector<std::string>{"0820000001", "+27820000001", "27820000001"}));
    EXPECT_EQ(posPhoneMatchValues("+44 20"), (std::vector<std::string>{"+4420"}));
    EXPECT_TRUE(posPhoneMatchValues(" - ").empty());
}

TEST(PosPhoneNumbers, SameNumberDoesNotDependOnArgumentOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"082 000 0001", "+27 82 000 0001", true},        {"27 82 000 0001", "+27 82 000 0001", true},
        {"082 000 0001", "00 27 82 000 0001", false},     {"082 000 0001", "082 000 0002", false},
        {"+44 20 7946 0000", "+44 (20) 7946-0000", true}, {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(posSamePhoneNumber(c.a, c.b), c.same);
        EXPECT_EQ(posSamePhoneNumber(c.b, c.a), c.same);
    }
}

TEST(PosPhoneNumbers, LongTextsAreJudgedWithoutCrashing) {
    const std::string blanks(200'000, ' ');
    const std::string digits(200'000, '5');
    EXPECT_FALSE(posIsValidInternationalPhone("+27" + digits));
    EXPECT_TRUE(posIsUnfinishedPhone("+27 " + blanks + "82"));
    EXPECT_FALSE(posPhoneMatchesSearch("+27 82 000 0001", "082" + blanks + "x"));
    EXPECT_TRUE(posPhoneMatchesSearch("+27 82 000 0001", "0001" + blanks));
    EXPECT_EQ(posFormatInternationalPhone("ZA", "0" + blanks + "82 000 0001"), "+27 82 000 0001");
}

#include "core/catalog_transport/issued_catalog_core_hash.h"

#include <gtest/gtest.h>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {
namespace {

std::string hashOfJson(const std::string& json) {
    return issuedCatalogCoreHash(encodeCurrentGraph(decodeJsonText(json)));
}

// Expected texts come from tests/core/catalog_transport/data/core_hash_expected.py, which hashes
// the expanded value with Python's hashlib, independent of this code.
TEST(IssuedCatalogCoreHash, MatchesTheReferenceHashes) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    } cases[] = {
        {"worked example", R"({"k":[true,"é"]})", "kxCII2anxxsBeOdRjTtg5nDCIvA8Aa97RtsWXtaMMBE"},
        {"empty object", "{}", "vctLaEkqTjzndAbt8t6zzQQZzug05tXfSqw6U1zG3CI"},
        {"numbers and astral", R"({"n":[2,-0.0,1.5,null,false],"s":"a😀"})",
         "8cJatEAH1jW9NWaktlzGf2IJ6nv3ce36iKBpVP7F-rc"},
        {"shared list", R"({"a":[1,1],"b":[1,1],"c":{"x":[1,1]}})", "iivu8ICJLvYDaKgAosYknFFyo9Zg3ckorxEyZm4zPx8"},
        {"integers beyond 64 bits",
         R"({"n":[18446744073709551616,123456789012345678901234567890],"m":-123456789012345678901234567890})",
         "ufee_zJR0J_xJt1KLGH7uSo9SgSDHLTbd0Sfb5Ll95Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hashOfJson(c.json), c.expected);
    }
}

TEST(IssuedCatalogCoreHash, DependsOnTheValueNotOnSharing) {
    // The same value with the list written twice and with one shared node.
    const auto unshared = validateGraphText(
        R"({"format":"norvek-json-dag","version":1,"root":5,"nodes":[[0,"a"],[0,1],[1,1,1],[0,"b"],[1,1,1],[2,0,2,3,4]]})");
    const auto shared = validateGraphText(
        R"({"format":"norvek-json-dag","version":1,"root":4,"nodes":[[0,"a"],[0,1],[1,1,1],[0,"b"],[2,0,2,3,2]]})");
    EXPECT_EQ(issuedCatalogCoreHash(unshared), issuedCatalogCoreHash(shared));
    EXPECT_EQ(hashOfJson(R"([2,0])"), hashOfJson(R"([2.0,-0.0])"));
    EXPECT_NE(hashOfJson(R"([1,2])"), hashOfJson(R"([2,1])"));
    EXPECT_NE(hashOfJson(R"({"a":1,"b":2})"), hashOfJson(R"({"b":2,"a":1})"));
}

TEST(IssuedCatalogCoreHash, DagDocumentWithBigIntegersHashesLikeTheirDoubles) {
    const auto graph =
        validateGraphText(R"({"format":"norvek-json-dag","version":1,"root":2,"nodes":[[0,18446744073709551616],)"
                          R"([0,-123456789012345678901234567890],[1,0,1]]})");
    EXPECT_EQ(issuedCatalogCoreHash(graph), hashOfJson("[18446744073709551616.0,-1.2345678901234568e29]"));
}

TEST(IssuedCatalogCoreHash, ScalarRootIsUnsupported) {
    try {
        issuedCatalogCoreHash(
            validateGraphText(R"({"format":"norvek-json-dag","version":1,"root":0,"nodes":[[0,1]]})"));
        FAIL();
    } catch (const core::FormatError& e) {
        EXPECT_STREQ(e.what(), "Unsupported issued JSON core: root must be an object or array");
    }
}

}  // namespace
}  // namespace norvek::catalog

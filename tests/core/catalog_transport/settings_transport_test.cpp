#include "core/catalog_transport/settings_transport.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/lazy_graph.h"
#include "core/catalog_transport/settings_transport_worker.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {
namespace {

// {"ok": true, "data": {"n": 1}} as a JSON-DAG document.
constexpr const char* kDagEnvelope =
    R"({"format":"norvek-json-dag","version":1,"root":6,"nodes":[[0,"ok"],[0,true],[0,"data"],[0,"n"],[0,1],[2,3,4],[2,0,1,2,5]]})";
constexpr const char* kDagArrayRoot = R"({"format":"norvek-json-dag","version":1,"root":0,"nodes":[[1]]})";
constexpr const char* kDagNotOk =
    R"({"format":"norvek-json-dag","version":1,"root":4,"nodes":[[0,"ok"],[0,false],[0,"data"],[2],[2,0,1,2,3]]})";

const std::optional<std::string> kMarker = std::string("json-dag-v1");

std::string outcomeOf(const std::string& body, bool negotiated, std::optional<std::string> marker) {
    try {
        return encodeJsonText(decodeSettingsTransportResponse(body, negotiated, marker));
    } catch (const core::FormatError& e) {
        return e.what();
    }
}

TEST(SettingsTransport, DecodesOrRefusesEachCombination) {
    struct Case {
        const char* name;
        std::string body;
        bool negotiated;
        std::optional<std::string> marker;
        std::string expected;
    } cases[] = {
        {"plain reply to negotiated request", R"({"ok":true,"data":{}})", true, std::nullopt,
         R"({"ok":true,"data":{}})"},
        {"plain reply, not negotiated", R"([1])", false, std::nullopt, "[1]"},
        {"unmarked document on negotiated request", kDagEnvelope, true, std::nullopt,
         "Settings transport marker is missing."},
        {"unmarked document, not negotiated", kDagEnvelope, false, std::nullopt, kDagEnvelope},
        {"marked document", kDagEnvelope, true, kMarker, R"({"ok":true,"data":{"n":1}})"},
        {"marked but not negotiated", kDagEnvelope, false, kMarker, "Unsupported settings transport."},
        {"marker in other case", kDagEnvelope, true, std::string("JSON-DAG-V1"), "Unsupported settings transport."},
        {"marker with extra character", kDagEnvelope, true, std::string("json-dag-v1 "),
         "Unsupported settings transport."},
        {"array root", kDagArrayRoot, true, kMarker, "Settings transport root is invalid."},
        {"ok false", kDagNotOk, true, kMarker, "Settings transport root is invalid."},
        {"marked plain JSON", R"({"ok":true})", true, kMarker, "envelope"},
        {"not JSON", "{", true, std::nullopt, "Invalid JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOf(c.body, c.negotiated, c.marker), c.expected);
    }
}

TEST(SettingsTransport, MarkedReplyStaysLazy) {
    const auto envelope = decodeSettingsTransportResponse(kDagEnvelope, true, kMarker);
    EXPECT_NE(dynamic_cast<LazyMap*>(envelope.asMap().get()), nullptr);
    EXPECT_NE(dynamic_cast<LazyMap*>(envelope.asMap()->get("data").asMap().get()), nullptr);
}

TEST(SettingsTransport, WireLimitIsExactly128MiB) {
    std::string body(kSettingsTransportWireLimit, ' ');
    EXPECT_NO_THROW(checkSettingsTransportWireLimit(body));
    body.push_back(' ');
    EXPECT_EQ(outcomeOf(body, true, kMarker), "Settings transport exceeds the wire limit.");
}

// waitFor cannot carry an exception out, so the outcome is caught inside the coroutine.
QCoro::Task<std::string> outcomeOfTask(QCoro::Task<JsonData> task) {
    try {
        co_return encodeJsonText(co_await task);
    } catch (const core::FormatError& e) {
        co_return std::string(e.what());
    }
}

TEST(SettingsTransport, WorkerHandsBackTheEnvelopeAndTheFormatError) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<JsonData>()> run;
        const char* expected;
    } cases[] = {
        {"worker",
         [] {
             return decodeSettingsTransportInWorker({kDagEnvelope, true, kMarker});
         },
         R"({"ok":true,"data":{"n":1}})"},
        {"worker failure",
         [] {
             return decodeSettingsTransportInWorker({kDagEnvelope, false, kMarker});
         },
         "Unsupported settings transport."},
        {"client, marked",
         [] {
             return decodeSettingsTransportForCatalogClient({kDagEnvelope, false, kMarker});
         },
         "Unsupported settings transport."},
        {"client, small plain",
         [] {
             return decodeSettingsTransportForCatalogClient({"{", true, std::nullopt});
         },
         "Invalid JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QCoro::waitFor(outcomeOfTask(c.run())), c.expected);
    }
}

}  // namespace
}  // namespace norvek::catalog

// Decoding a settings snapshot reply with a 50,000-product catalogue (tests/support's generator,
// about 45 MB), all in one run:
//   SimdjsonDomReusedParser  simdjson's DOM with one parser kept from run to run: the floor
//   DecodeJsonText           our plain decode into the value model
//   ValidateGraphOfDagForm   the same reply as a JSON-DAG document, decoded and checked
//   MarkedReply              the marked-reply path: check, validate and open the root lazily
//   NlohmannDom              for comparison
//   TreeDecodeBaseline       how the value model was decoded before the arena: a fresh parser and
//                            a copy of the text per call, one map node per member
// Counters: peak_MB is the rise of the resident set's high-water mark during the decode (the
// parser already warm), first_peak_MB the same for the run's very first round (parser and kept
// blocks cold), held_MB what stays resident while the result lives, free_ms the time to let the
// result go, and peak_x the peak over the input's size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"
#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/settings_transport.h"
#include "core/catalog_transport/validated_graph.h"
#include "support/catalogue_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

// Room after the text so that simdjson reads it in place.
std::string padded(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 64);
    out.assign(text);
    return out;
}

const std::string& catalogueJson() {
    static const std::string json = padded(norvek::catalog::testing::generatedCatalogueReply());
    return json;
}

const std::string& catalogueDag() {
    static const std::string dag = padded(norvek::catalog::graphDocumentJson(
        norvek::catalog::encodeCurrentGraph(norvek::catalog::decodeJsonText(catalogueJson()))));
    return dag;
}

double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const auto length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0) return std::stod(line.substr(length + 1)) / 1024.0;
    }
    return 0;
}

void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class Decode>
void measure(benchmark::State& state, const std::string& text, Decode decode) {
    // Large blocks always come from and go back to the system, so each round starts alike.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    double peak = 0, held = 0, freeMs = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = statusMegabytes("VmRSS:");
        resetPeak();
        const auto start = Clock::now();
        auto result = decode(text);
        const auto decoded = Clock::now();
        benchmark::DoNotOptimize(result);
        peak = statusMegabytes("VmHWM:") - before;
        held = statusMegabytes("VmRSS:") - before;
        state.SetIterationTime(seconds(decoded - start));
        const auto freeing = Clock::now();
        { [[maybe_unused]] auto gone = std::move(result); }
        freeMs = seconds(Clock::now() - freeing) * 1000;
    }
    // The very first round of this benchmark: parser and kept blocks still cold.
    static double firstPeak = -1;
    if (firstPeak < 0) firstPeak = peak;
    const double input = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["first_peak_MB"] = firstPeak;
    state.counters["input_MB"] = input;
    state.counters["peak_MB"] = peak;
    state.counters["peak_x"] = peak / input;
    state.counters["held_MB"] = held;
    state.counters["free_ms"] = freeMs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_SimdjsonDomReusedParser(benchmark::State& state) {
    static simdjson::dom::parser parser;
    measure(state, catalogueJson(), [](const std::string& text) {
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size(), false).get(root)) throw std::runtime_error("parse");
        return root;  // the DOM lives in the parser
    });
}

void BM_DecodeJsonText(benchmark::State& state) {
    measure(state, catalogueJson(), [](const std::string& text) { return norvek::catalog::decodeJsonText(text); });
}

void BM_ValidateGraphOfDagForm(benchmark::State& state) {
    measure(state, catalogueDag(), [](const std::string& text) { return norvek::catalog::validateGraphText(text); });
}

void BM_MarkedReply(benchmark::State& state) {
    measure(state, catalogueDag(), [](const std::string& text) {
        return norvek::catalog::decodeSettingsTransportResponse(text, true, std::string("json-dag-v1"));
    });
}

norvek::catalog::JsonData treeOf(simdjson::dom::element element) {
    using norvek::catalog::JsonData;
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT: {
        auto map = std::make_shared<norvek::catalog::PlainJsonMap>();
        for (auto field : simdjson::dom::object(element)) map->set(std::string(field.key), treeOf(field.value));
        return map;
    }
    case element_type::ARRAY: {
        std::vector<JsonData> values;
        for (auto child : simdjson::dom::array(element)) values.push_back(treeOf(child));
        return norvek::catalog::PlainJsonList::make(std::move(values));
    }
    case element_type::INT64: return element.get_int64().value_unsafe();
    case element_type::UINT64: return static_cast<double>(element.get_uint64().value_unsafe());
    case element_type::DOUBLE: return element.get_double().value_unsafe();
    case element_type::STRING: return std::string(element.get_string().value_unsafe());
    case element_type::BOOL: return bool(element.get_bool().value_unsafe());
    default: return nullptr;
    }
}

void BM_TreeDecodeBaseline(benchmark::State& state) {
    measure(state, catalogueJson(), [](const std::string& text) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size(), true).get(root)) throw std::runtime_error("parse");
        return treeOf(root);
    });
}

void BM_NlohmannDom(benchmark::State& state) {
    measure(state, catalogueJson(), [](const std::string& text) { return nlohmann::json::parse(text); });
}

}  // namespace

// One round per repetition, so that the medians show; the first round of each runs with a cold
// parser and page cache, the median does not.
BENCHMARK(BM_SimdjsonDomReusedParser)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_DecodeJsonText)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ValidateGraphOfDagForm)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_MarkedReply)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_TreeDecodeBaseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_NlohmannDom)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

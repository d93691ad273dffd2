// Parsing a location's catalogue: 50,000 products with stock for two branches (about 42 MB of
// JSON). simdjson's DOM against nlohmann's DOM, then our own readers on top of simdjson.
// "heap_MB" is the heap held right after the parse, with the parsed value still alive. The
// JSON-DAG form is measured on 10,000 products: the whole catalogue has more than the million
// distinct nodes a document may hold.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"
#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/validated_graph.h"

namespace {

constexpr int kProducts = 50'000;
constexpr int kBranches = 2;
constexpr int kDagProducts = 10'000;

std::string level(int product, int branch) {
    const auto id = std::to_string(product) + "-" + std::to_string(branch);
    return R"({"id":"lvl-)" + id + R"(","branchId":"branch-)" + std::to_string(branch) + R"(","productId":"prod-)" +
           std::to_string(product) + R"(","onHand":)" + std::to_string((product * 7 + branch) % 400) +
           R"(.5,"onHandExact":")" + std::to_string((product * 7 + branch) % 400) +
           R"(.50","lowStockThreshold":5,"reorderPoint":10,"reorderQuantity":24,"version":3,)"
           R"("createdAt":"2024-05-01T09:30:00.000Z","updatedAt":"2024-05-02T10:00:00.000Z"})";
}

std::string product(int p) {
    const auto n = std::to_string(p);
    std::string out = R"({"id":"prod-)" + n + R"(","name":"Product number )" + n +
                      R"( with a longer display name","sku":"SKU-)" + n + R"(","barcode":"600)" +
                      std::to_string(1000000000 + p) + R"(","price":)" + std::to_string(10 + p % 900) +
                      R"(.99,"categoryId":"cat-)" + std::to_string(p % 120) +
                      R"(","taxRate":15,"active":true,"trackStock":true,)"
                      R"("description":"Sold by the unit; keep cool and dry.","inventoryLevels":[)";
    for (int b = 0; b < kBranches; ++b) out += (b ? "," : "") + level(p, b);
    out += R"(],"variants":[],"modifierGroupIds":["mod-1","mod-2"]})";
    return out;
}

std::string catalogueOf(int products) {
    {
        std::string out =
            R"({"ok":true,"data":{"catalog":{"categories":[],"prepStations":[],"menus":[],"suppliers":[],)"
            R"("modifierGroups":[],"products":[)";
        out.reserve(45'000'000);
        for (int p = 0; p < products; ++p) out += (p ? "," : "") + product(p);
        out += R"(],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[]}}})";
        return out;
    }
}

const std::string& catalogueJson() {
    static const std::string json = catalogueOf(kProducts);
    return json;
}

const std::string& catalogueDag() {
    static const std::string dag = norvek::catalog::graphDocumentJson(
        norvek::catalog::encodeCurrentGraph(norvek::catalog::decodeJsonText(catalogueOf(kDagProducts))));
    return dag;
}

// Small blocks in use plus the large ones malloc maps directly.
double heapMegabytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Resident pages actually touched.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

template <class Parse>
void run(benchmark::State& state, const std::string& text, Parse parse) {
    double heap = 0;
    double resident = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        const double residentBefore = residentMegabytes();
        auto held = parse(text);
        heap = heapMegabytes() - before;
        resident = residentMegabytes() - residentBefore;
        benchmark::DoNotOptimize(held);
    }
    state.counters["rss_MB"] = resident;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["heap_MB"] = heap;
    state.counters["input_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

void BM_SimdjsonDom(benchmark::State& state) {
    run(state, catalogueJson(), [](const std::string& text) {
        auto parser = std::make_unique<simdjson::dom::parser>();
        simdjson::dom::element root;
        if (parser->parse(text).get(root)) throw std::runtime_error("parse");
        return parser;  // the DOM lives in the parser
    });
}

void BM_SimdjsonDomReusedParser(benchmark::State& state) {
    static simdjson::dom::parser parser;
    simdjson::padded_string padded(catalogueJson());
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) throw std::runtime_error("parse");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * padded.size()));
}

void BM_NlohmannDom(benchmark::State& state) {
    run(state, catalogueJson(), [](const std::string& text) { return nlohmann::json::parse(text); });
}

void BM_DecodeJsonText(benchmark::State& state) {
    run(state, catalogueJson(), [](const std::string& text) { return norvek::catalog::decodeJsonText(text); });
}

void BM_ValidateGraphOfDagForm(benchmark::State& state) {
    run(state, catalogueDag(), [](const std::string& text) { return norvek::catalog::validateGraphText(text); });
}

}  // namespace

BENCHMARK(BM_SimdjsonDom)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SimdjsonDomReusedParser)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NlohmannDom)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeJsonText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ValidateGraphOfDagForm)->Unit(benchmark::kMillisecond)->Iterations(5);

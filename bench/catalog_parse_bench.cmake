set(NORVEK_BENCH_DEPS_catalog_parse_bench core nlohmann_json::nlohmann_json simdjson::simdjson)

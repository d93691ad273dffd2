set(NORVEK_BENCH_DEPS_catalog_parse_bench core nlohmann_json::nlohmann_json simdjson::simdjson)
# The catalogue comes from the generator the tests use.
target_sources(catalog_parse_bench PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/catalogue_generator.cpp")
target_include_directories(catalog_parse_bench PRIVATE "${PROJECT_SOURCE_DIR}/tests")

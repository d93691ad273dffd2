include("${PROJECT_SOURCE_DIR}/tests/support/offline_sale_support.cmake")
set(NORVEK_BENCH_DEPS_offline_commit_bench core_offline core SQLiteCpp Qt6::Core norvek_offline_sale_support)

set(NORVEK_BENCH_DEPS_offline_commit_bench core_offline core SQLiteCpp Qt6::Core)

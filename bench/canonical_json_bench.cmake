set(NORVEK_BENCH_DEPS_canonical_json_bench core_offline core OpenSSL::Crypto)

// The application library's entry point (filled in with the engine layer).
extern "C" __attribute__((visibility("default"))) int norvek_app_abi_version() { return 1; }

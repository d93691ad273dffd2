// The application library's entry point, called by the engine once its view exists.
#include "app/app_startup.h"
#include "engine/app_engine.h"

extern "C" __attribute__((visibility("default"))) int norvek_app_main(norvek::engine::AppEngine* engine) {
    if (!engine) return 1;
    return norvek::app::startApplication(*engine);
}

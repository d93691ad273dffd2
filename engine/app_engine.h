#pragma once

#include <string>
#include <vector>

#include <QString>

class QQuickView;

namespace norvek::engine {

class BinaryMessenger;

// What the engine hands to the application library's entry point. Both sides are built by the
// same compiler against the same Qt, so this interface crosses the library boundary as is.
class AppEngine {
public:
    virtual ~AppEngine() = default;
    // The host's command-line arguments in UTF-8, in order, without the program path.
    virtual const std::vector<std::string>& entrypointArguments() const = 0;
    virtual BinaryMessenger& messenger() = 0;
    // The view the application puts its root scene into.
    virtual QQuickView& view() = 0;
    virtual QString assetsPath() const = 0;
};

// The application library exports one function of this shape:
//   extern "C" int norvek_app_main(norvek::engine::AppEngine* engine);
// Answering 0 means the application started; anything else leaves the engine without one.
using AppEntryFunction = int (*)(AppEngine* engine);
inline constexpr const char* kDefaultEntrypoint = "norvek_app_main";

}  // namespace norvek::engine

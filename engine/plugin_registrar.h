#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/binary_messenger.h"

namespace norvek::engine {

// What a platform plugin keeps alive for as long as the engine runs.
class Plugin {
public:
    virtual ~Plugin() = default;
};

// Handed to a plugin's registration function: the plugin's name, the engine's messenger, and
// a place to keep the plugin's objects until the engine shuts down.
class PluginRegistrar {
public:
    PluginRegistrar(std::string pluginName, BinaryMessenger& messenger)
        : pluginName_(std::move(pluginName)), messenger_(messenger) {}

    const std::string& pluginName() const { return pluginName_; }
    BinaryMessenger& messenger() { return messenger_; }
    void addPlugin(std::unique_ptr<Plugin> plugin) { plugins_.push_back(std::move(plugin)); }

private:
    std::string pluginName_;
    BinaryMessenger& messenger_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
};

}  // namespace norvek::engine

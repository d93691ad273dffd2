#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace norvek::engine {

// Where the engine finds the application and what it hands to it. Paths are relative to the
// folder of the running program unless absolute.
struct EngineProject {
    QString assetsPath;                            // the application's assets
    QString icuDataPath;                           // kept for the project's shape; Qt uses the system's ICU
    QString appLibraryPath;                        // the application library, loaded by this file name
    std::string entrypoint;                        // empty: kDefaultEntrypoint
    std::vector<std::string> entrypointArguments;  // UTF-8, in order, without the program
    std::array<int, 2> engineOptions{0, 0};        // engine defaults

    // The project of start-up: everything under `dataFolder` ("data").
    static EngineProject fromDataFolder(const QString& dataFolder);
};

inline constexpr const char* kAssetsFolderName = "assets";

}  // namespace norvek::engine

#include "engine/engine_project.h"

namespace norvek::engine {

EngineProject EngineProject::fromDataFolder(const QString& dataFolder) {
    EngineProject p;
    p.assetsPath = dataFolder + "/" + kAssetsFolderName;
    p.icuDataPath = dataFolder + "/icudtl.dat";
    p.appLibraryPath = dataFolder + "/app.so";
    return p;
}

}  // namespace norvek::engine

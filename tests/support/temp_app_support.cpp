#include "support/temp_app_support.h"

#include <QDir>
#include <QStandardPaths>

namespace norvek::testing {

TempAppSupport::TempAppSupport()
    : previousHome_(qgetenv("HOME")),
      previousDataHome_(qgetenv("XDG_DATA_HOME")),
      previousConfigHome_(qgetenv("XDG_CONFIG_HOME")),
      previousCacheHome_(qgetenv("XDG_CACHE_HOME")) {
    // Test mode makes QStandardPaths answer below HOME's .qttest folder.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (dir_.path() + "/cache").toUtf8());
    QDir().mkpath(appDataPath());
}

TempAppSupport::~TempAppSupport() {
    qputenv("HOME", previousHome_);
    qputenv("XDG_DATA_HOME", previousDataHome_);
    qputenv("XDG_CONFIG_HOME", previousConfigHome_);
    qputenv("XDG_CACHE_HOME", previousCacheHome_);
}

QString TempAppSupport::appDataPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace norvek::testing

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

// Every test program runs under one Qt application, offscreen with the software scene
// graph, so screens can be loaded, tapped and grabbed without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("NorvekTest");
    QCoreApplication::setApplicationName("pos-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Renders every design-system component in its main states, light and dark, wide and narrow,
// offscreen to PNG files, so the looks can be reviewed without a terminal.
#include "shared/design_system/pos_design_system.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

struct Size {
    const char* name;
    QSize pixels;
};

constexpr Size kSizes[] = {{"wide", {1280, 720}}, {"narrow", {600, 900}}};

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QTest::qWait(20);
}

// Writes the scene's picture to `outPath`; a scene with several pages (see GalleryFrame) adds
// "-p2", "-p3"... pictures beside it. `written` counts the files.
bool render(QQmlEngine& engine, const QString& scene, bool dark, const Size& size, const QString& outPath,
            QString& error, int& written) {
    QQmlComponent component(&engine, QUrl(scene));
    if (component.isError()) {
        error = component.errorString();
        return false;
    }
    QQuickWindow window;
    window.resize(size.pixels);
    QObject* object = component.createWithInitialProperties({{"dark", dark}, {"narrow", size.pixels.width() < 640}});
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        error = component.errorString();
        delete object;
        return false;
    }
    item->setParentItem(window.contentItem());
    item->setSize(size.pixels);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        error = QStringLiteral("window not exposed");
        delete item;
        return false;
    }
    // Let deferred pushes, entrance animations and layouts finish before the picture.
    const int settleMs = item->property("settleMs").isValid() ? item->property("settleMs").toInt() : 600;
    settle(settleMs);
    const int pages = std::max(1, item->property("pageCount").toInt());
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            item->setProperty("pageIndex", page);
            settle(150);
        }
        QString path = outPath;
        if (page > 0) path.replace(QStringLiteral(".png"), QStringLiteral("-p%1.png").arg(page + 1));
        const QImage image = window.grabWindow();
        if (image.isNull() || !image.save(path)) {
            error = QStringLiteral("could not write ") + path;
            delete item;
            return false;
        }
        ++written;
    }
    delete item;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders the design-system gallery to PNG files.");
    parser.addHelpOption();
    QCommandLineOption outOption(
        {"o", "out"}, "Folder for the images.", "folder",
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("norvek-gallery"));
    QCommandLineOption onlyOption("only", "Render only scenes whose name contains this text.", "text");
    parser.addOptions({outOption, onlyOption});
    parser.process(app);

    const QString out = QDir(parser.value(outOption)).absolutePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(out));
        return 2;
    }

    QQmlEngine engine;
    norvek::ds::installDesignSystem(engine);

    QStringList scenes;
    QDirIterator it(QStringLiteral(":/gallery/scenes"), {QStringLiteral("*.qml")});
    while (it.hasNext()) scenes << it.next();
    scenes.sort();

    int written = 0;
    int failed = 0;
    for (const QString& path : scenes) {
        const QString name = QFileInfo(path).baseName();
        if (name.startsWith(QLatin1String("Gallery"))) continue;  // shared frame, not a scene
        if (parser.isSet(onlyOption) && !name.contains(parser.value(onlyOption), Qt::CaseInsensitive)) continue;
        for (bool dark : {false, true}) {
            for (const auto& size : kSizes) {
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(out, name, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                              QLatin1String(size.name));
                QString error;
                if (!render(engine, QStringLiteral("qrc") + path, dark, size, file, error, written)) {
                    ++failed;
                    std::fprintf(stderr, "gallery: %s: %s\n", qPrintable(name), qPrintable(error));
                }
            }
        }
    }
    std::printf("%s\n", qPrintable(out));
    std::printf("gallery: %d images written, %d failed\n", written, failed);
    return failed == 0 && written > 0 ? 0 : 1;
}

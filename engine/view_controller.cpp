#include "engine/view_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QTimer>

namespace norvek::engine {

namespace {

QString resolved(const QString& path) {
    if (QFileInfo(path).isAbsolute()) return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

}  // namespace

ViewController::ViewController(int width, int height, const EngineProject& project)
    : project_(project), messenger_(std::make_unique<EngineMessenger>()) {
    if (width <= 0 || height <= 0) {
        failure_ = "the view needs a positive size";
        return;
    }
    view_ = new QQuickView();
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    const qreal ratio = view_->devicePixelRatio() > 0 ? view_->devicePixelRatio() : 1.0;
    view_->resize(qRound(width / ratio), qRound(height / ratio));
    view_->setColor(Qt::black);
    startApplication();
}

ViewController::~ViewController() {
    for (const auto& c : frameConnections_) QObject::disconnect(c);
    // Application objects live in the view's QML engine and may still hold the messenger.
    delete view_.data();
    registrars_.clear();
    messenger_.reset();
}

void ViewController::startApplication() {
    const auto path = resolved(project_.appLibraryPath);
    library_ = std::make_unique<QLibrary>(path);
    library_->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library_->load()) {
        failure_ = library_->errorString();
        return;
    }
    const auto name = project_.entrypoint.empty() ? std::string(kDefaultEntrypoint) : project_.entrypoint;
    const auto entry = reinterpret_cast<AppEntryFunction>(library_->resolve(name.c_str()));
    if (!entry) {
        failure_ = QString("%1 has no entry point %2").arg(path, QString::fromStdString(name));
        return;
    }
    const int status = entry(this);
    if (status != 0) {
        failure_ = QString("the application did not start (status %1)").arg(status);
        return;
    }
    engineRunning_ = true;
}

QString ViewController::assetsPath() const { return resolved(project_.assetsPath); }

PluginRegistrar& ViewController::registrarForPlugin(const std::string& pluginName) {
    auto& slot = registrars_[pluginName];
    if (!slot) slot = std::make_unique<PluginRegistrar>(pluginName, *messenger_);
    return *slot;
}

std::uintptr_t ViewController::nativeWindow() const { return view_ ? static_cast<std::uintptr_t>(view_->winId()) : 0; }

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    if (!view_ || !callback) return;
    for (const auto& c : frameConnections_) QObject::disconnect(c);
    frameConnections_.clear();
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto fire = [this, once] {
        if (!*once) return;
        auto cb = std::move(*once);
        *once = nullptr;
        for (const auto& c : frameConnections_) QObject::disconnect(c);
        frameConnections_.clear();
        cb();
    };
    frameConnections_.push_back(
        QObject::connect(view_, &QQuickWindow::frameSwapped, view_, fire, Qt::QueuedConnection));
    // Qt draws only windows that are on screen; a hidden view has its first frame once its
    // scene is complete.
    auto fireWhenSceneReady = [this, fire] {
        if (!view_ || view_->isExposed()) return;
        if (view_->status() == QQuickView::Ready || view_->status() == QQuickView::Error ||
            view_->status() == QQuickView::Null) {
            fire();
        }
    };
    frameConnections_.push_back(
        QObject::connect(view_, &QQuickView::statusChanged, view_, fireWhenSceneReady, Qt::QueuedConnection));
    QTimer::singleShot(0, view_, fireWhenSceneReady);
}

void ViewController::forceRedraw() {
    if (view_) view_->update();
}

std::optional<std::intptr_t> ViewController::handleTopLevelWindowProc(std::uintptr_t, unsigned, std::uintptr_t,
                                                                      std::intptr_t) {
    // Qt receives its own window's messages; nothing of the top-level window is consumed here.
    return std::nullopt;
}

void ViewController::reloadSystemFonts() {
    // Qt rereads the platform's font list itself; refresh what is drawn with it.
    if (!view_) return;
    QGuiApplication::setFont(QGuiApplication::font());
    view_->update();
}

}  // namespace norvek::engine

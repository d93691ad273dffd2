#include "camera_scanner_preview.h"

#include <QPainter>
#include <QPainterPath>

namespace norvek::ds {

CameraScannerPreview::CameraScannerPreview(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void CameraScannerPreview::setSource(const QUrl& source) {
    if (source_ == source) return;
    source_ = source;
    // Only pictures on this terminal: a local file or one built into the program.
    QString path;
    if (source.isLocalFile())
        path = source.toLocalFile();
    else if (source.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + source.path();
    picture_ = path.isEmpty() ? QImage() : QImage(path);
    emit changed();
    update();
}

void CameraScannerPreview::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit changed();
    update();
}

void CameraScannerPreview::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_ + 1, radius + 1)) return;
    radius_ = radius;
    emit changed();
    update();
}

void CameraScannerPreview::paint(QPainter* painter) {
    const QRectF area(0, 0, width(), height());
    if (area.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(area, radius_, radius_);
    painter->setClipPath(clip);
    painter->fillRect(area, color_);
    if (picture_.isNull()) return;
    // Cover the area, cropping the picture's overflow evenly on both sides.
    const qreal scale = std::max(area.width() / picture_.width(), area.height() / picture_.height());
    const QSizeF shown(area.width() / scale, area.height() / scale);
    const QRectF from((picture_.width() - shown.width()) / 2, (picture_.height() - shown.height()) / 2, shown.width(),
                      shown.height());
    painter->drawImage(area, picture_, from);
}

}  // namespace norvek::ds

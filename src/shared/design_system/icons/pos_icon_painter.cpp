#include "shared/design_system/icons/pos_icon_painter.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace norvek::ds {

namespace {

QHash<int, QString>& documents() {
    static QHash<int, QString> cache;
    return cache;
}

QCache<QString, QImage>& pictures() {
    static QCache<QString, QImage> cache(512);
    return cache;
}

int built = 0;
int renders = 0;

QImage tinted(QImage image, const QColor& color) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

}  // namespace

QString PosIconDocuments::document(const PosLineIconData& icon) {
    auto& cache = documents();
    if (auto it = cache.constFind(icon.codePoint); it != cache.constEnd()) return *it;
    const QString text = QStringLiteral(
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                             "<g fill=\"none\" stroke=\"#000\" stroke-width=\"1.7\" stroke-linecap=\"round\" "
                             "stroke-linejoin=\"round\">") +
                         QString::fromUtf8(icon.body) + QStringLiteral("</g></svg>");
    ++built;
    cache.insert(icon.codePoint, text);
    return text;
}

QString PosIconDocuments::glyphDocument(const QString& path) {
    QString escaped = path.toHtmlEscaped();
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"") + escaped +
           QStringLiteral(
               "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.7\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\"/></svg>");
}

int PosIconDocuments::documentsBuilt() { return built; }
int PosIconDocuments::iconRenders() { return renders; }

QImage PosIconDocuments::render(const QByteArray& document, int pixels, const QColor& color) {
    QImage image(qMax(1, pixels), qMax(1, pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(document);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, image.width(), image.height()));
    p.end();
    return tinted(image, color);
}

QImage PosIconDocuments::cachedIcon(const PosLineIconData& icon, double size, const QColor& color,
                                    double devicePixelRatio) {
    const QString key = QStringLiteral("%1:%2:%3:%4")
                            .arg(icon.codePoint)
                            .arg(size)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(devicePixelRatio);
    if (QImage* hit = pictures().object(key)) return *hit;
    ++renders;
    QImage image = render(document(icon).toUtf8(), qRound(size * devicePixelRatio), color);
    image.setDevicePixelRatio(devicePixelRatio);
    pictures().insert(key, new QImage(image));
    return image;
}

PosIconPainter::PosIconPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &PosIconPainter::changed, this, [this] { update(); });
}

void PosIconPainter::setCodePoint(int codePoint) {
    if (codePoint == codePoint_) return;
    codePoint_ = codePoint;
    emit changed();
}

void PosIconPainter::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit changed();
}

void PosIconPainter::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    emit changed();
}

void PosIconPainter::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit changed();
}

void PosIconPainter::paint(QPainter* painter) {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double edge = qMin(width(), height());
    if (edge <= 0) return;
    QImage image;
    if (const PosLineIconData* icon = codePoint_ ? lineIconFor(codePoint_) : nullptr) {
        image = PosIconDocuments::cachedIcon(*icon, edge, color_, ratio);
    } else if (!path_.isEmpty()) {
        image = PosIconDocuments::render(PosIconDocuments::glyphDocument(path_).toUtf8(), qRound(edge * ratio), color_);
    } else if (source_.isValid()) {
        const QString file = source_.isLocalFile()                      ? source_.toLocalFile()
                             : source_.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + source_.path()
                                                                        : source_.toString();
        QImage plain(file);
        if (plain.isNull()) return;
        plain = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(qRound(edge * ratio), qRound(edge * ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image = tinted(plain, color_);
    } else {
        return;
    }
    painter->drawImage(QRectF(0, 0, edge, edge), image);
}

}  // namespace norvek::ds

#pragma once

#include "shared/design_system/icons/pos_line_icons.h"

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// SVG documents of line icons and glyphs, and their tinted pictures.
class PosIconDocuments {
public:
    // The complete document of a line icon, built once per code point and kept.
    static QString document(const PosLineIconData& icon);
    // A one-path glyph document (not kept).
    static QString glyphDocument(const QString& path);
    // How many icon documents have been built (each at most once).
    static int documentsBuilt();

    // The document drawn into a square of `pixels` and recoloured source-in with `color`.
    static QImage render(const QByteArray& document, int pixels, const QColor& color);
    // The same for a line icon, cached per icon, size, colour and device pixel ratio.
    static QImage cachedIcon(const PosLineIconData& icon, double size, const QColor& color, double devicePixelRatio);
    static int iconRenders();
};

// Paints one line icon (codePoint), one glyph path (path) or a plain picture (source),
// tinted with `color`, filling the item. PosIcon, PosLineGlyph and PosGlyphTile use it.
class PosIconPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int codePoint READ codePoint WRITE setCodePoint NOTIFY changed)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY changed)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit PosIconPainter(QQuickItem* parent = nullptr);

    int codePoint() const { return codePoint_; }
    void setCodePoint(int codePoint);
    QString path() const { return path_; }
    void setPath(const QString& path);
    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    int codePoint_ = 0;
    QString path_;
    QUrl source_;
    QColor color_ = Qt::black;
};

}  // namespace norvek::ds

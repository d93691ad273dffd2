#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The camera's live preview: its picture filling a rounded area (cropped to cover it, the
// corners clipped), on the area's colour while there is no picture.
class CameraScannerPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)

public:
    explicit CameraScannerPreview(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    bool hasPicture() const { return !picture_.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QUrl source_;
    QImage picture_;
    QColor color_;
    qreal radius_ = 0;
};

}  // namespace norvek::ds

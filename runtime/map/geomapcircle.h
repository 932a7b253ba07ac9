/*
 * Declares a map circle, set by a ground centre, a radius in metres and a fill colour, with a
 * separate border object whose width and colour are QML properties of their own.
 */
#pragma once

#include "runtime/map/geomapitem.h"

#include <QColor>
#include <QGeoCoordinate>

// The border of a map circle.
class GeoMapCircleBorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using QObject::QObject;

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void widthChanged();
    void colorChanged();

private:
    // With these defaults a border shows unless its width is set to 0 or less.
    qreal m_width = 1;
    QColor m_color = Qt::black;
};

// A filled circle of `radius` metres on the ground around `center`.
class GeoMapCircle : public GeoMapItem
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(GeoMapCircleBorder* border READ border CONSTANT)

public:
    explicit GeoMapCircle(QQuickItem* parent = nullptr);

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate& center);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The border object never changes, so QML sets its properties through this pointer.
    GeoMapCircleBorder* border() const { return m_border; }

signals:
    void centerChanged();
    void radiusChanged();
    void colorChanged();

protected:
    // Reached through GeoMapItem::place, so map() is set whenever this runs.
    void updatePlacement() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QGeoCoordinate m_center;
    // With 0 nothing is drawn until a positive radius is set.
    qreal m_radius = 0;
    // Until a colour is set, only the border shows.
    QColor m_color = Qt::transparent;
    // Made in the constructor with the circle as its parent, and kept for the circle's whole life.
    GeoMapCircleBorder* m_border;
};

#pragma once

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QPointF>
#include <QQuickItem>
#include <QVariant>

class GeoMapItem;

// A flat map view without imagery: a Web Mercator projection (a 256 px world at zoom
// level 0) turned by `bearing` about the view's centre, on which map items (circles,
// items at a coordinate) follow every change of the view. It draws no tiles; the
// `plugin` is kept for the application only.
class GeoMap : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion WRITE setVisibleRegion NOTIFY visibleRegionChanged)
    Q_PROPERTY(QVariant plugin READ plugin WRITE setPlugin NOTIFY pluginChanged)
    Q_PROPERTY(QList<QObject*> mapItems READ mapItems NOTIFY mapItemsChanged)

public:
    static constexpr qreal minimumZoomLevel = 0;
    static constexpr qreal maximumZoomLevel = 20;

    explicit GeoMap(QQuickItem* parent = nullptr);

    QGeoCoordinate center() const;
    void setCenter(const QGeoCoordinate& center);
    qreal zoomLevel() const;
    void setZoomLevel(qreal zoomLevel);
    qreal bearing() const;
    void setBearing(qreal bearing);
    QGeoShape visibleRegion() const;
    // Fits the shape's bounding box into the view at the largest zoom level that shows it.
    void setVisibleRegion(const QGeoShape& shape);
    QVariant plugin() const;
    void setPlugin(const QVariant& plugin);
    QList<QObject*> mapItems() const;

    // Moves the view by whole pixels of the screen: positive dx to the right, dy down.
    Q_INVOKABLE void pan(int dx, int dy);
    Q_INVOKABLE void alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point);
    // With clip, a point outside the view gives an invalid coordinate (and a
    // coordinate outside the view a point of NaNs).
    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF& position, bool clip = true) const;
    Q_INVOKABLE QPointF fromCoordinate(const QGeoCoordinate& coordinate, bool clip = true) const;
    // Items that are not map items are ignored.
    Q_INVOKABLE void addMapItem(QObject* item);
    Q_INVOKABLE void removeMapItem(QObject* item);

    // Screen pixels per metre on the ground at the latitude.
    qreal pixelsPerMetre(qreal latitude) const;
    // Where a point of the projection (Mercator::project on a world of size 1) shows;
    // items that keep their projected point place themselves with this alone.
    QPointF fromProjected(const QPointF& projected) const;

signals:
    void centerChanged(const QGeoCoordinate& center);
    void zoomLevelChanged(qreal zoomLevel);
    void bearingChanged(qreal bearing);
    void visibleRegionChanged();
    void pluginChanged();
    void mapItemsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal worldSize() const;
    QPointF screenOffset(const QPointF& worldOffset) const;
    QPointF worldOffset(const QPointF& screenOffset) const;
    // After any change of what a screen point shows: places the items anew.
    void viewChange();

    QGeoCoordinate m_center{0, 0};
    qreal m_zoomLevel = 0;
    qreal m_bearing = 0;
    QVariant m_plugin;
    QList<GeoMapItem*> m_items;
    // Of the current view, for placing many items quickly.
    QPointF m_projectedCenter{0.5, 0.5};
    qreal m_worldSize = 256;
    qreal m_bearingCos = 1;
    qreal m_bearingSin = 0;
};

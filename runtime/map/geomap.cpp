/*
 * Keeps the map's view (centre, zoom level and bearing) and converts between screen points and
 * coordinates through a Web Mercator world whose size doubles with each zoom level. Each setter
 * checks and normalises its value, then calls viewChange, which refreshes the cached projected
 * centre, world size and bearing sine and cosine and has every registered item place itself. The
 * conversions rely on those caches. A screen offset from the view's centre is rotated by the
 * bearing into a world offset and added to the projected centre. Map items are held in a list that
 * drops them when they are destroyed.
 */
#include "runtime/map/geomap.h"

#include "runtime/map/geomapitem.h"
#include "runtime/map/mercator.h"

#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QtMath>

#include <limits>

GeoMap::GeoMap(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QGeoCoordinate GeoMap::center() const
{
    return m_center;
}

void GeoMap::setCenter(const QGeoCoordinate& center)
{
    // Invalid centres are ignored. Latitude is clamped to ±Mercator::maximumLatitude, and
    // longitude is kept as given, so panning past the top of the world stops there.
    if (!center.isValid())
        return;
    const QGeoCoordinate clamped(qBound(-Mercator::maximumLatitude, center.latitude(), Mercator::maximumLatitude),
                                 center.longitude());
    if (clamped == m_center)
        return;
    m_center = clamped;
    viewChange();
    emit centerChanged(m_center);
}

qreal GeoMap::zoomLevel() const
{
    return m_zoomLevel;
}

void GeoMap::setZoomLevel(qreal zoomLevel)
{
    if (!qIsFinite(zoomLevel))
        return;
    zoomLevel = qBound(minimumZoomLevel, zoomLevel, maximumZoomLevel);
    // Adding 1 to both values lets qFuzzyCompare work near zero, where it would treat 0 and 1e-12
    // as different.
    if (qFuzzyCompare(zoomLevel + 1, m_zoomLevel + 1))
        return;
    m_zoomLevel = zoomLevel;
    viewChange();
    emit zoomLevelChanged(m_zoomLevel);
}

qreal GeoMap::bearing() const
{
    return m_bearing;
}

void GeoMap::setBearing(qreal bearing)
{
    if (!qIsFinite(bearing))
        return;
    // fmod keeps the dividend's sign, so -90 stays -90 and is then raised to 270; 450 becomes 90.
    bearing = std::fmod(bearing, 360.0);
    if (bearing < 0)
        bearing += 360.0;
    if (qFuzzyCompare(bearing + 1, m_bearing + 1))
        return;
    m_bearing = bearing;
    viewChange();
    emit bearingChanged(m_bearing);
}

QGeoShape GeoMap::visibleRegion() const
{
    QList<QGeoCoordinate> corners;
    for (const QPointF& corner : {QPointF(0, 0), QPointF(width(), 0), QPointF(width(), height()), QPointF(0, height())})
        corners.append(toCoordinate(corner, false));
    return QGeoPolygon(corners);
}

void GeoMap::setVisibleRegion(const QGeoShape& shape)
{
    const QGeoRectangle box = shape.isValid() ? shape.boundingGeoRectangle() : QGeoRectangle();
    if (!box.isValid() || box.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // The box's extent at zoom level 0, turned by the bearing as the screen shows it.
    const QPointF topLeft = Mercator::project(box.topLeft(), 256);
    QPointF bottomRight = Mercator::project(box.bottomRight(), 256);
    if (bottomRight.x() < topLeft.x())
        bottomRight.rx() += 256; // the box crosses the date line
    const qreal boxWidth = bottomRight.x() - topLeft.x();
    const qreal boxHeight = bottomRight.y() - topLeft.y();
    const qreal angle = qDegreesToRadians(m_bearing);
    // The rotated box's on-screen extent. Example: a box 100 by 50 px at zoom 0 in a 400 by 400
    // view gives a scale of min(4, 8) = 4 at bearing 0, and min(8, 4) = 4 at bearing 90; either
    // way the zoom level is log2(4) = 2.
    const qreal shownWidth = std::abs(boxWidth * std::cos(angle)) + std::abs(boxHeight * std::sin(angle));
    const qreal shownHeight = std::abs(boxWidth * std::sin(angle)) + std::abs(boxHeight * std::cos(angle));
    // An axis with no extent gets the largest qreal, so only the other axis limits the scale;
    // setZoomLevel then clamps the result to 0..20.
    const qreal scale = std::min(shownWidth > 0 ? width() / shownWidth : std::numeric_limits<qreal>::max(),
                                 shownHeight > 0 ? height() / shownHeight : std::numeric_limits<qreal>::max());
    // Centre and zoom are set separately, so viewChange runs and items are placed once for each.
    setCenter(Mercator::unproject((topLeft + bottomRight) / 2, 256));
    setZoomLevel(std::log2(scale));
}

QVariant GeoMap::plugin() const
{
    return m_plugin;
}

void GeoMap::setPlugin(const QVariant& plugin)
{
    if (plugin == m_plugin)
        return;
    m_plugin = plugin;
    emit pluginChanged();
}

QList<QObject*> GeoMap::mapItems() const
{
    return {m_items.cbegin(), m_items.cend()};
}

void GeoMap::pan(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // Screen pixels are rotated into world pixels at the current world size, so the same dx moves
    // fewer degrees at higher zoom.
    const QPointF world = Mercator::project(m_center, worldSize()) + worldOffset(QPointF(dx, dy));
    setCenter(Mercator::unproject(world, worldSize()));
}

void GeoMap::alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point)
{
    if (!coordinate.isValid() || !qIsFinite(point.x()) || !qIsFinite(point.y()))
        return;
    const QPointF shown = fromCoordinate(coordinate, false);
    // shown - point is how far the view must move. Example: the coordinate shows at (300, 200) and
    // point is (200, 200), so the centre moves 100 px right and the coordinate lands on point.
    const QPointF world = Mercator::project(m_center, worldSize()) + worldOffset(shown - point);
    setCenter(Mercator::unproject(world, worldSize()));
}

QGeoCoordinate GeoMap::toCoordinate(const QPointF& position, bool clip) const
{
    if (!qIsFinite(position.x()) || !qIsFinite(position.y()))
        return QGeoCoordinate();
    if (clip && (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height()))
        return QGeoCoordinate();
    const QPointF fromCenter = position - QPointF(width() / 2, height() / 2);
    return Mercator::unproject(Mercator::project(m_center, worldSize()) + worldOffset(fromCenter), worldSize());
}

QPointF GeoMap::fromCoordinate(const QGeoCoordinate& coordinate, bool clip) const
{
    const QPointF invalid(qQNaN(), qQNaN());
    if (!coordinate.isValid())
        return invalid;
    // A world of size 1, the same scale as m_projectedCenter.
    const QPointF position = fromProjected(Mercator::project(coordinate, 1));
    if (clip && (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height()))
        return invalid;
    return position;
}

QPointF GeoMap::fromProjected(const QPointF& projected) const
{
    const qreal size = worldSize();
    // Example: size 256, centre x 0.95, point x 0.05 gives -230.4, which is below -128, so it
    // becomes 25.6, just right of the centre.
    QPointF offset = (projected - m_projectedCenter) * size;
    // The shorter way round the world.
    if (offset.x() > size / 2)
        offset.rx() -= size;
    else if (offset.x() < -size / 2)
        offset.rx() += size;
    return screenOffset(offset) + QPointF(width() / 2, height() / 2);
}

void GeoMap::addMapItem(QObject* object)
{
    auto* item = qobject_cast<GeoMapItem*>(object);
    if (!item || m_items.contains(item))
        return;
    m_items.append(item);
    // A destroyed item leaves the list without setMap being called on it.
    connect(item, &QObject::destroyed, this, [this, item] {
        if (m_items.removeOne(item))
            emit mapItemsChanged();
    });
    item->setMap(this);
    emit mapItemsChanged();
}

void GeoMap::removeMapItem(QObject* object)
{
    auto* item = qobject_cast<GeoMapItem*>(object);
    if (!item || !m_items.removeOne(item))
        return;
    // Drops the destroyed handler so that a later destruction does not emit mapItemsChanged again.
    disconnect(item, &QObject::destroyed, this, nullptr);
    item->setMap(nullptr);
    emit mapItemsChanged();
}

qreal GeoMap::pixelsPerMetre(qreal latitude) const
{
    const qreal clamped = qBound(-Mercator::maximumLatitude, latitude, Mercator::maximumLatitude);
    // The world's width divided by the length of the parallel at that latitude. At zoom 0 on the
    // equator this is 256 / earthCircumference.
    return worldSize() / (Mercator::earthCircumference * std::cos(qDegreesToRadians(clamped)));
}

void GeoMap::componentComplete()
{
    QQuickItem::componentComplete();
    // Items declared inside the map are on it from the start.
    for (QQuickItem* child : childItems()) {
        if (auto* item = qobject_cast<GeoMapItem*>(child))
            addMapItem(item);
    }
}

void GeoMap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        viewChange();
}

qreal GeoMap::worldSize() const
{
    return m_worldSize;
}

// The bearing turns the world against the clock: at bearing 90 east is up.
QPointF GeoMap::screenOffset(const QPointF& worldOffset) const
{
    return QPointF(worldOffset.x() * m_bearingCos + worldOffset.y() * m_bearingSin,
                   -worldOffset.x() * m_bearingSin + worldOffset.y() * m_bearingCos);
}

QPointF GeoMap::worldOffset(const QPointF& screenOffset) const
{
    // The inverse of screenOffset (the transposed rotation), so each undoes the other.
    return QPointF(screenOffset.x() * m_bearingCos - screenOffset.y() * m_bearingSin,
                   screenOffset.x() * m_bearingSin + screenOffset.y() * m_bearingCos);
}

void GeoMap::viewChange()
{
    m_projectedCenter = Mercator::project(m_center, 1);
    // Example: zoom level 2 gives 1024 px.
    m_worldSize = 256.0 * std::exp2(m_zoomLevel);
    m_bearingCos = std::cos(qDegreesToRadians(m_bearing));
    m_bearingSin = std::sin(qDegreesToRadians(m_bearing));
    // Items are placed only after every cache above is set, because their placement reads them.
    for (GeoMapItem* item : std::as_const(m_items))
        item->place();
    emit visibleRegionChanged();
}

/*
 * Converts between coordinates and Web Mercator positions on a square world of a given size,
 * clamping latitude to the projection's limit both ways.
 */
#include "runtime/map/mercator.h"

#include <QtMath>

namespace Mercator {

QPointF project(const QGeoCoordinate& coordinate, qreal worldSize)
{
    const qreal latitude = qDegreesToRadians(qBound(-maximumLatitude, coordinate.latitude(), maximumLatitude));
    const qreal x = (coordinate.longitude() + 180.0) / 360.0;
    // Latitude 0 gives y = 0.5 and longitude 0 gives x = 0.5, the centre of the world.
    const qreal y = 0.5 - std::log(std::tan(M_PI / 4 + latitude / 2)) / (2 * M_PI);
    return QPointF(x * worldSize, y * worldSize);
}

QGeoCoordinate unproject(const QPointF& point, qreal worldSize)
{
    // Positions beyond the world wrap around. x = −0.25 of the world gives −90, then 270, then
    // longitude 90.
    qreal longitude = std::fmod(point.x() / worldSize * 360.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    longitude -= 180.0;
    // y is clamped to the world's height.
    const qreal y = qBound(0.0, point.y() / worldSize, 1.0);
    const qreal latitude = qRadiansToDegrees(2 * std::atan(std::exp((0.5 - y) * 2 * M_PI)) - M_PI / 2);
    return QGeoCoordinate(qBound(-maximumLatitude, latitude, maximumLatitude), longitude);
}

} // namespace Mercator

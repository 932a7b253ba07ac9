#pragma once

#include <QGeoCoordinate>
#include <QPointF>

// Web Mercator on a world of `worldSize` pixels: x grows east from 180° W, y south
// from the projection's northern edge (about 85.05° N).
namespace Mercator {

constexpr qreal maximumLatitude = 85.05112877980659;
constexpr qreal earthCircumference = 40075016.685578488; // metres at the equator

QPointF project(const QGeoCoordinate& coordinate, qreal worldSize);
QGeoCoordinate unproject(const QPointF& point, qreal worldSize);

} // namespace Mercator

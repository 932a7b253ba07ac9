/*
 * Builds one library polygon shape from the checked vertices, after making sure they enclose area.
 * hasArea merges points closer than half the linear slop, builds the convex hull with a monotone
 * chain and sums a triangle fan over it. It refuses fewer than three distinct points or an area at
 * or below the tolerance.
 */
#include "engine/physics/box2dpolygon.h"

#include <algorithm>

namespace {

float cross(const b2Vec2& origin, const b2Vec2& a, const b2Vec2& b)
{
    // Positive when a then b turn counter-clockwise about origin: origin (0,0), a (1,0) and b
    // (0,1) give 1.
    return b2Cross(a - origin, b - origin);
}

// The area of the convex hull of the points once the library has merged the
// ones it takes for one; below its tolerance the library cannot build a polygon.
bool hasArea(std::vector<b2Vec2> points)
{
    const float weldDistance = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> distinct;
    for (const b2Vec2& point : points) {
        const bool merged = std::any_of(distinct.begin(), distinct.end(), [&](const b2Vec2& kept) {
            return b2DistanceSquared(kept, point) < weldDistance * weldDistance;
        });
        if (!merged)
            distinct.push_back(point);
    }
    if (distinct.size() < 3)
        return false;
    std::sort(distinct.begin(), distinct.end(), [](const b2Vec2& a, const b2Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<b2Vec2> hull(2 * distinct.size());
    size_t size = 0;
    for (const b2Vec2& point : distinct) {
        // Pops collinear points and clockwise turns, so the hull keeps only strict corners.
        while (size >= 2 && cross(hull[size - 2], hull[size - 1], point) <= 0)
            --size;
        hull[size++] = point;
    }
    // Walks back for the upper hull; starting lower at size + 1 keeps pops from reaching into the
    // lower hull, and the last point pushed repeats the first.
    for (size_t i = distinct.size() - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && cross(hull[size - 2], hull[size - 1], distinct[i]) <= 0)
            --size;
        hull[size++] = distinct[i];
    }
    float area = 0;
    for (size_t i = 1; i + 1 < size; ++i)
        area += 0.5f * cross(hull[0], hull[i], hull[i + 1]);
    // The first point is counted twice, so 4 means a triangle: (0,0), (1,0), (0,1) give size 4 and
    // area 0.5, while three collinear points give size 3.
    return size >= 4 && area > 10 * b2_epsilon;
}

} // namespace

Box2DPolygon::Box2DPolygon(QObject* parent)
    : Box2DVerticesFixture(parent)
{
}

std::vector<std::unique_ptr<b2Shape>> Box2DPolygon::createShapes(const Box2DWorld& world)
{
    const std::vector<b2Vec2> vertices = checkedVertices(world, "Polygon", 3, b2_maxPolygonVertices);
    if (vertices.empty())
        return {};
    if (!hasArea(vertices)) {
        qWarning("Polygon: vertices enclose no area");
        return {};
    }
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(vertices.data(), int32(vertices.size()));
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

/*
 * Draws a filled circle of a ground radius around a coordinate, with an optional border ring,
 * through the Qt scene graph. Setting the centre or radius stores the value, emits, and re-places
 * the item through GeoMapItem::place, which runs updatePlacement only while a map is set. Colour
 * and border changes only request a repaint. updatePlacement turns the circle into its on-screen
 * bounding square, and updatePaintNode fills that square with a disc and, for a positive border
 * width, a ring, both in the item's local coordinates.
 */
#include "runtime/map/geomapcircle.h"

#include "runtime/map/geomap.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtMath>

namespace {

// Every circle is drawn as this many straight pieces, whatever its size on screen. The disc takes
// 64 * 3 = 192 vertices and the ring (64 + 1) * 2 = 130.
constexpr int segments = 64;

// The node owns both the geometry and the material, so they are freed with the node when
// updatePaintNode deletes the old tree.
QSGGeometryNode* colouredNode(QSGGeometry* geometry, const QColor& color)
{
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto* material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

QPointF onCircle(const QPointF& center, qreal radius, int step)
{
    // A step of segments gives 2π, the same point as step 0, which closes the shape. With y
    // growing downward on screen, rising steps turn clockwise.
    const qreal angle = 2 * M_PI * step / segments;
    return center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// The disc as triangles around its centre.
QSGGeometry* discGeometry(const QPointF& center, qreal radius)
{
    // Vertices are not shared, three per triangle. Step 0's triangle is the centre plus the points
    // at angles 0 and 2π/64.
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), segments * 3);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D* vertex = geometry->vertexDataAsPoint2D();
    for (int step = 0; step < segments; ++step) {
        const QPointF from = onCircle(center, radius, step);
        const QPointF to = onCircle(center, radius, step + 1);
        vertex++->set(float(center.x()), float(center.y()));
        vertex++->set(float(from.x()), float(from.y()));
        vertex++->set(float(to.x()), float(to.y()));
    }
    return geometry;
}

// The ring of the border, inside the disc's edge.
QSGGeometry* ringGeometry(const QPointF& center, qreal radius, qreal width)
{
    // The strip alternates outer and inner points. There are segments + 1 pairs so that the last
    // pair repeats the first angle and closes the ring.
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), (segments + 1) * 2);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    QSGGeometry::Point2D* vertex = geometry->vertexDataAsPoint2D();
    for (int step = 0; step <= segments; ++step) {
        const QPointF outer = onCircle(center, radius, step);
        // Clamped at 0 so that a border wider than the radius fills the disc to its centre. For
        // example, radius 10 and width 15 give an inner radius of 0.
        const QPointF inner = onCircle(center, std::max<qreal>(0, radius - width), step);
        vertex++->set(float(outer.x()), float(outer.y()));
        vertex++->set(float(inner.x()), float(inner.y()));
    }
    return geometry;
}

} // namespace

void GeoMapCircleBorder::setWidth(qreal width)
{
    // Adding 1 to both sides lets qFuzzyCompare work near zero, so a width of 0 set on a width of
    // 0 counts as unchanged.
    if (qFuzzyCompare(width + 1, m_width + 1))
        return;
    m_width = width;
    emit widthChanged();
}

void GeoMapCircleBorder::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

GeoMapCircle::GeoMapCircle(QQuickItem* parent)
    : GeoMapItem(parent)
    , m_border(new GeoMapCircleBorder(this))
{
    // Without this flag updatePaintNode is never called. Border changes only repaint, because the
    // ring lies inside the disc and so never changes the item's size.
    setFlag(ItemHasContents, true);
    connect(m_border, &GeoMapCircleBorder::widthChanged, this, &QQuickItem::update);
    connect(m_border, &GeoMapCircleBorder::colorChanged, this, &QQuickItem::update);
}

void GeoMapCircle::setCenter(const QGeoCoordinate& center)
{
    if (center == m_center)
        return;
    m_center = center;
    emit centerChanged();
    // Does nothing until a map is set; setMap places the item then.
    place();
}

void GeoMapCircle::setRadius(qreal radius)
{
    // Only non-finite values are rejected. A zero or negative radius is stored and shows nothing,
    // because updatePlacement then gives the item a zero size.
    if (!qIsFinite(radius) || qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_radius = radius;
    emit radiusChanged();
    place();
}

void GeoMapCircle::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    // A new colour keeps the size, so a repaint is enough.
    update();
}

// The item is the circle's bounding square on the screen.
void GeoMapCircle::updatePlacement()
{
    const QPointF shown = map()->fromCoordinate(m_center, false);
    // In any of these cases the item shrinks to zero size, and updatePaintNode then returns no
    // node.
    if (!m_center.isValid() || m_radius <= 0 || !qIsFinite(shown.x())) {
        setSize(QSizeF(0, 0));
        update();
        return;
    }
    // Metres become pixels at the centre's latitude. For example, 100 m at 0.5 pixels per metre is
    // 50 pixels, giving an item at shown − (50, 50) that is 100 × 100 in size.
    const qreal pixels = m_radius * map()->pixelsPerMetre(m_center.latitude());
    setPosition(shown - QPointF(pixels, pixels));
    setSize(QSizeF(2 * pixels, 2 * pixels));
    update();
}

QSGNode* GeoMapCircle::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The whole tree is rebuilt on each call instead of updating the old nodes.
    delete oldNode;
    if (width() <= 0)
        return nullptr;
    auto* root = new QSGNode;
    // The item is a square, so half its width is the radius. A 100-pixel item gives a radius of 50
    // and a centre at (50, 50).
    const qreal radius = width() / 2;
    const QPointF center(radius, radius);
    root->appendChildNode(colouredNode(discGeometry(center, radius), m_color));
    // The ring is appended after the disc, so it is drawn over the disc's edge.
    if (m_border->width() > 0)
        root->appendChildNode(colouredNode(ringGeometry(center, radius, m_border->width()), m_border->color()));
    return root;
}

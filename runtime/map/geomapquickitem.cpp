/*
 * Places any QML item on the map so that its anchor point sits on a coordinate. A new coordinate
 * is projected once into a world of size 1, and each placement only asks the map where that
 * projected point lies on screen. The source item is moved under this item at its origin, and this
 * item's size follows the source's.
 */
#include "runtime/map/geomapquickitem.h"

#include "runtime/map/geomap.h"
#include "runtime/map/mercator.h"

GeoMapQuickItem::GeoMapQuickItem(QQuickItem* parent)
    : GeoMapItem(parent)
{
}

void GeoMapQuickItem::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    // NaN while the coordinate is invalid; updatePlacement checks validity and never uses it.
    m_projected = coordinate.isValid() ? Mercator::project(coordinate, 1) : QPointF(qQNaN(), qQNaN());
    emit coordinateChanged();
    place();
}

void GeoMapQuickItem::setAnchorPoint(const QPointF& anchorPoint)
{
    if (anchorPoint == m_anchorPoint)
        return;
    m_anchorPoint = anchorPoint;
    emit anchorPointChanged();
    place();
}

void GeoMapQuickItem::setSourceItem(QQuickItem* sourceItem)
{
    if (sourceItem == m_sourceItem)
        return;
    if (m_sourceItem) {
        // The old source loses its size connections and leaves the scene, but it is not deleted.
        disconnect(m_sourceItem, nullptr, this, nullptr);
        m_sourceItem->setParentItem(nullptr);
    }
    m_sourceItem = sourceItem;
    if (sourceItem) {
        sourceItem->setParentItem(this);
        sourceItem->setPosition(QPointF(0, 0));
        connect(sourceItem, &QQuickItem::widthChanged, this, [this] { setWidth(m_sourceItem->width()); });
        connect(sourceItem, &QQuickItem::heightChanged, this, [this] { setHeight(m_sourceItem->height()); });
        setSize(sourceItem->size());
    }
    emit sourceItemChanged();
    place();
}

// Without a valid coordinate the item stays where it was.
void GeoMapQuickItem::updatePlacement()
{
    if (!m_coordinate.isValid())
        return;
    // An anchor of (10, 20) puts that point of the source item on the coordinate.
    setPosition(map()->fromProjected(m_projected) - m_anchorPoint);
}

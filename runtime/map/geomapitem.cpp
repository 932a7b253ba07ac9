#include "runtime/map/geomapitem.h"

#include "runtime/map/geomap.h"

GeoMapItem::GeoMapItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

GeoMap* GeoMapItem::map() const
{
    return m_map;
}

// On a map the item lies in the map's own area and follows its view; taken off, it
// is no longer shown.
void GeoMapItem::setMap(GeoMap* map)
{
    if (map == m_map)
        return;
    m_map = map;
    setParentItem(map);
    place();
}

void GeoMapItem::place()
{
    if (m_map)
        updatePlacement();
}

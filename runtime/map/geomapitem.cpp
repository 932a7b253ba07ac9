#include "geomapitem.h"

#include "geomap.h"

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
    disconnect(m_viewConnection);
    m_map = map;
    setParentItem(map);
    if (!map)
        return;
    m_viewConnection = connect(map, &GeoMap::viewChanged, this, &GeoMapItem::place);
    updatePlacement();
}

void GeoMapItem::place()
{
    if (m_map)
        updatePlacement();
}

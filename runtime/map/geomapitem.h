#pragma once

#include <QPointer>
#include <QQuickItem>

class GeoMap;

// Base of the items a GeoMap shows: placed by the map while it is on the map's item
// list, and placed anew on every change of the view.
class GeoMapItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit GeoMapItem(QQuickItem* parent = nullptr);

    GeoMap* map() const;
    // The map places the item on every change of its view.
    void setMap(GeoMap* map);
    // Places the item for the current view of its map, if it has one.
    void place();

protected:
    // Places the item for the current view of its map (which is set).
    virtual void updatePlacement() = 0;

private:
    QPointer<GeoMap> m_map;
};

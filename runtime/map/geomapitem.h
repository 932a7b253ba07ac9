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
    void setMap(GeoMap* map);

protected:
    // Places the item for the current view of its map (which is set).
    virtual void updatePlacement() = 0;
    void place();

private:
    QPointer<GeoMap> m_map;
    QMetaObject::Connection m_viewConnection;
};

/*
 * Declares the map item that carries a source item at a coordinate, with the coordinate, anchor
 * point and source as notifying properties.
 */
#pragma once

#include "runtime/map/geomapitem.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QPointer>

// Shows `sourceItem` on the map with its `anchorPoint` at `coordinate`.
class GeoMapQuickItem : public GeoMapItem
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    Q_PROPERTY(QQuickItem* sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)

public:
    explicit GeoMapQuickItem(QQuickItem* parent = nullptr);

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF& anchorPoint);
    QQuickItem* sourceItem() const { return m_sourceItem; }
    void setSourceItem(QQuickItem* sourceItem);

signals:
    void coordinateChanged();
    void anchorPointChanged();
    void sourceItemChanged();

protected:
    void updatePlacement() override;

private:
    QGeoCoordinate m_coordinate;
    // The projection is made in a world of size 1 and is NaN while the coordinate is invalid.
    QPointF m_projected; // of the coordinate, kept so that view changes need no projection
    // In the source item's own pixels, measured from its top-left corner.
    QPointF m_anchorPoint;
    // A QPointer, so it reads null once the source item is destroyed.
    QPointer<QQuickItem> m_sourceItem;
};

#pragma once

#include <QObject>
#include <QRectF>

class QQuickItem;

// The box around the images of a converted skeleton, for the skeleton root's
// boundingBox. It walks the root's items depth first; an item counts with its
// meshRect() when it has one, else with its own x, y, width and height when it has
// the image poses rot, scale and trans. Each rectangle below 10^6 in size is mapped
// into the root's coordinates. The bounds start at (1000, 1000)–(−1000, −1000), so a
// skeleton without images gives (1000, 1000, −2000, −2000).
class SkeletonBounds : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QRectF of(QQuickItem* skeleton) const;
};

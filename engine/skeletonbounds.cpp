/*
 * Walks a skeleton's item tree once per call with a fresh Walk object. For each item, a per-walk
 * cache keyed by meta-object decides whether it counts: by calling meshRect() through the
 * meta-object, by its own geometry, or not at all. Each counted rectangle is mapped into the root
 * and widens four running extremes. A visited set stops an item from being walked twice.
 */
#include "engine/skeletonbounds.h"

#include <QHash>
#include <QMetaMethod>
#include <QQuickItem>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A rectangle whose width or height reaches 10^6 in absolute size is left out, negative sizes
// included.
constexpr qreal LargestSize = 1e6;

QRectF callMeshRect(QQuickItem* item, const QMetaMethod& method)
{
    QVariant result;
    // A QVariant return is taken directly. Otherwise a default value of the declared return type
    // is built and its storage is passed for the call to fill, then the result is converted to
    // QRectF.
    if (method.returnMetaType() == QMetaType::fromType<QVariant>()) {
        method.invoke(item, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result));
    } else {
        result = QVariant(method.returnMetaType());
        method.invoke(item, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), result.data()));
    }
    return result.toRectF();
}

// One walk over a skeleton's items, widening the bounds with each image.
class Walk
{
public:
    explicit Walk(QQuickItem* skeleton) : m_skeleton(skeleton) {}

    void visit(QQuickItem* item)
    {
        const QMetaObject* type = item->metaObject();
        const int source = rectSourceOf(type);
        if (source != NoRect) {
            const QRectF rect = source == ImageRect ? QRectF(item->x(), item->y(), item->width(), item->height())
                                                    : callMeshRect(item, type->method(source));
            if (std::abs(rect.width()) < LargestSize && std::abs(rect.height()) < LargestSize)
                widen(item->mapRectToItem(m_skeleton, rect));
        }
        // Marked before its children are walked, so an item met again deeper down is not visited a
        // second time.
        m_visited.insert(item);
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            if (!m_visited.contains(child))
                visit(child);
        }
    }

    // With one rectangle (0, 0, 10, 20): x1 = min(1000, 0) = 0 and x2 = max(−1000, 10) = 10,
    // giving (0, 0, 10, 20).
    QRectF bounds() const { return QRectF(m_x1, m_y1, m_x2 - m_x1, m_y2 - m_y1); }

private:
    // What items of a type count with: meshRect() (the method's index), their own
    // rectangle or nothing. Looked up once per type and walk: finding members by
    // name would otherwise be most of the walk's cost.
    static constexpr int ImageRect = -1;
    static constexpr int NoRect = -2;

    int rectSourceOf(const QMetaObject* type)
    {
        auto known = m_rectSources.constFind(type);
        if (known != m_rectSources.constEnd())
            return *known;
        // meshRect() takes precedence over the pose properties.
        int source = type->indexOfMethod("meshRect()");
        if (source < 0) {
            // All three properties must be present.
            const bool posed = type->indexOfProperty("rot") >= 0 && type->indexOfProperty("scale") >= 0
                && type->indexOfProperty("trans") >= 0;
            source = posed ? ImageRect : NoRect;
        }
        // NoRect is cached too, so a type with neither source is not looked up again.
        m_rectSources.insert(type, source);
        return source;
    }

    void widen(const QRectF& rect)
    {
        m_x1 = std::min(m_x1, rect.x());
        m_y1 = std::min(m_y1, rect.y());
        m_x2 = std::max(m_x2, rect.x() + rect.width());
        m_y2 = std::max(m_y2, rect.y() + rect.height());
    }

    QQuickItem* m_skeleton;
    QSet<QQuickItem*> m_visited;
    QHash<const QMetaObject*, int> m_rectSources;
    qreal m_x1 = 1000;
    qreal m_y1 = 1000;
    qreal m_x2 = -1000;
    qreal m_y2 = -1000;
};

} // namespace

QRectF SkeletonBounds::of(QQuickItem* skeleton) const
{
    Walk walk(skeleton);
    // A null skeleton leaves the starting bounds untouched.
    if (skeleton)
        walk.visit(skeleton);
    return walk.bounds();
}

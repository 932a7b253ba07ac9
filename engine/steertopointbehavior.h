/*
 * Declares the steering behaviour that is exposed to QML. The target item, the target point and
 * the owning entity are set as properties, and the tuning flags and thresholds are plain members
 * that QML writes directly. Distance, rotation difference and the two axis outputs are read-only
 * results, refreshed on each timer tick in update. Setting a target item or a point, and the
 * destruction of the item, go through the private connection helpers and reset to keep the target
 * state consistent.
 */
#pragma once

#include "engine/aioperations.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QTimer;

// Steers an owning entity towards a target item or point: on its own timer it
// compares the entity's position and heading with the target and publishes
// axis outputs (forward/backward, clockwise/counter-clockwise) for movement
// components to bind to, and signals when the target is reached.
class SteerToPointBehavior : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject* targetObject READ targetObject WRITE setTargetObject NOTIFY targetObjectChanged)
    Q_PROPERTY(QPointF targetPoint READ targetPoint WRITE setTargetPoint NOTIFY targetPointChanged)
    Q_PROPERTY(QQuickItem* owningEntity READ owningEntity WRITE setOwningEntity)
    Q_PROPERTY(bool allowSteerForward MEMBER m_allowSteerForward)
    Q_PROPERTY(bool allowSteerBackward MEMBER m_allowSteerBackward)
    Q_PROPERTY(bool stopForwardMovementAtDifferentDirections MEMBER m_stopForwardMovementAtDifferentDirections)
    Q_PROPERTY(double rotationThreshold READ rotationThreshold WRITE setRotationThreshold NOTIFY rotationThresholdChanged)
    Q_PROPERTY(double distanceToTargetThreshold MEMBER m_distanceToTargetThreshold)
    Q_PROPERTY(double distanceToTarget READ distanceToTarget NOTIFY distanceToTargetChanged)
    Q_PROPERTY(float absoluteRotationDifference READ absoluteRotationDifference NOTIFY absoluteRotationDifferenceChanged)
    Q_PROPERTY(double outputXAxis READ outputXAxis NOTIFY outputXAxisChanged)
    Q_PROPERTY(double outputYAxis READ outputYAxis NOTIFY outputYAxisChanged)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval)

public:
    // The timer is created here as a child QObject, so it lives and dies with the behaviour.
    explicit SteerToPointBehavior(QQuickItem* parent = nullptr);

    QObject* targetObject() const;
    void setTargetObject(QObject* object);
    // Not a property: setTargetObject calls it for item targets, and it may also be called
    // directly.
    void setTargetItem(QQuickItem* item);
    QPointF targetPoint() const;
    void setTargetPoint(const QPointF& point);
    QQuickItem* owningEntity() const;
    void setOwningEntity(QQuickItem* entity);
    double rotationThreshold() const;
    void setRotationThreshold(double threshold);
    double distanceToTarget() const;
    float absoluteRotationDifference() const;
    double outputXAxis() const;
    // The outputs are set from update, reset and updateForwardOutput; the public setters emit only
    // on a real change.
    void setOutputXAxis(double value);
    double outputYAxis() const;
    void setOutputYAxis(double value);
    int updateInterval() const;
    void setUpdateInterval(int milliseconds);

    // Picks the owner and starts the timer once QML has set every property.
    void componentComplete() override;

public slots:
    // Called by the timer; does nothing while disabled or without an owner.
    void update();
    void reset();
    void enabledHasChanged();
    void targetItemDestroyed();

signals:
    void targetObjectChanged();
    void targetPointChanged();
    void rotationThresholdChanged();
    void distanceToTargetChanged();
    void absoluteRotationDifferenceChanged();
    void outputXAxisChanged();
    void outputYAxisChanged();
    // Emitted both when an item is set and when a destroyed item is cleared.
    void targetItemChanged();
    // Fires once per approach; see m_reached.
    void targetReached();

private:
    void dropTargetItemConnection();
    void updateForwardOutput();

    // A raw pointer, guarded by m_targetItemConnection to its destroyed signal rather than by
    // QPointer.
    QQuickItem* m_targetItem = nullptr;
    // Empty until a target item is set; dropTargetItemConnection tests it before disconnecting.
    QMetaObject::Connection m_targetItemConnection;
    // Null once the object is gone, which makes targetObject read null with no further
    // bookkeeping.
    QPointer<QObject> m_targetObject;
    QPointF m_targetPoint;
    // Set by setTargetPoint and cleared by reset; a target item still takes precedence while it is
    // set.
    bool m_usesTargetPoint = false;
    QQuickItem* m_owningEntity = nullptr;
    // Holds the last start and end positions, so getters between ticks report the previous tick's
    // geometry.
    AIOperations m_geometry;
    // In the same units as the difference that m_geometry reports.
    double m_rotationThreshold = 5.0;
    // Scene units; any distance strictly below it counts as arrived.
    double m_distanceToTargetThreshold = 20.0;
    bool m_allowSteerBackward = true;
    bool m_allowSteerForward = true;
    // Only matters when backward steering is off and the directions differ.
    bool m_stopForwardMovementAtDifferentDirections = false;
    double m_distanceToTarget = 0;
    // Latches arrival so that targetReached fires once per approach.
    bool m_reached = false;
    double m_outputXAxis = 0;
    double m_outputYAxis = 0;
    QTimer* m_timer = nullptr;
};

/*
 * Drives an owning entity towards a target item or a fixed point. A timer calls update every
 * interval while the item is enabled; each tick feeds the owner's position and rotation and the
 * target's position into m_geometry, stores the distance, and sets the two axis outputs. A live
 * target item always wins over a target point. The timer starts only in componentComplete and only
 * once an owning entity is known; after that, enabledChanged starts and stops it.
 */
#include "engine/steertopointbehavior.h"

#include <QTimer>

SteerToPointBehavior::SteerToPointBehavior(QQuickItem* parent)
    : QQuickItem(parent)
    , m_timer(new QTimer(this))
{
    // 16 ms gives about 60 steering ticks per second; setUpdateInterval changes it, even while the
    // timer runs.
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, &SteerToPointBehavior::update);
    // enabledHasChanged keeps the timer in step with the enabled flag, so a disabled behaviour
    // stops ticking instead of returning early on every tick.
    connect(this, &QQuickItem::enabledChanged, this, &SteerToPointBehavior::enabledHasChanged);
}

QObject* SteerToPointBehavior::targetObject() const { return m_targetObject; }

void SteerToPointBehavior::setTargetObject(QObject* object)
{
    if (m_targetObject == object)
        return;
    m_targetObject = object;
    // Only a QQuickItem becomes the followed target. Any other object is stored and reported but
    // not followed, and the previous target item stays in effect.
    if (auto* item = qobject_cast<QQuickItem*>(object))
        setTargetItem(item);
    emit targetObjectChanged();
}

void SteerToPointBehavior::setTargetItem(QQuickItem* item)
{
    if (m_targetItem == item)
        return;
    // The destroyed connection of the previous item must go, or its destruction would clear the
    // new target.
    dropTargetItemConnection();
    m_targetItem = item;
    // The destroyed connection clears m_targetItem before it can dangle. Passing null instead
    // zeroes the outputs and leaves point mode through reset.
    if (item)
        m_targetItemConnection = connect(item, &QObject::destroyed, this, &SteerToPointBehavior::targetItemDestroyed);
    else
        reset();
    emit targetItemChanged();
}

void SteerToPointBehavior::dropTargetItemConnection()
{
    if (m_targetItemConnection)
        disconnect(m_targetItemConnection);
}

QPointF SteerToPointBehavior::targetPoint() const { return m_targetPoint; }

void SteerToPointBehavior::setTargetPoint(const QPointF& point)
{
    if (m_targetPoint == point)
        return;
    m_targetPoint = point;
    // A new point starts out unreached, so targetReached fires again on arrival.
    m_distanceToTarget = 0;
    m_reached = false;
    m_usesTargetPoint = true;
    emit targetPointChanged();
}

QQuickItem* SteerToPointBehavior::owningEntity() const { return m_owningEntity; }

void SteerToPointBehavior::setOwningEntity(QQuickItem* entity) { m_owningEntity = entity; }

double SteerToPointBehavior::rotationThreshold() const { return m_rotationThreshold; }

void SteerToPointBehavior::setRotationThreshold(double threshold)
{
    if (m_rotationThreshold == threshold)
        return;
    m_rotationThreshold = threshold;
    emit rotationThresholdChanged();
}

double SteerToPointBehavior::distanceToTarget() const { return m_distanceToTarget; }

float SteerToPointBehavior::absoluteRotationDifference() const
{
    return m_geometry.getRotationDifferenceBetween2Points();
}

double SteerToPointBehavior::outputXAxis() const { return m_outputXAxis; }

void SteerToPointBehavior::setOutputXAxis(double value)
{
    if (m_outputXAxis == value)
        return;
    m_outputXAxis = value;
    emit outputXAxisChanged();
}

double SteerToPointBehavior::outputYAxis() const { return m_outputYAxis; }

void SteerToPointBehavior::setOutputYAxis(double value)
{
    if (m_outputYAxis == value)
        return;
    m_outputYAxis = value;
    emit outputYAxisChanged();
}

int SteerToPointBehavior::updateInterval() const { return m_timer->interval(); }

void SteerToPointBehavior::setUpdateInterval(int milliseconds) { m_timer->setInterval(milliseconds); }

void SteerToPointBehavior::componentComplete()
{
    QQuickItem::componentComplete();
    // Without an explicit owner, the parent item is the one steered.
    if (!m_owningEntity)
        m_owningEntity = parentItem();
    if (!m_owningEntity) {
        qWarning("WARNING: SteerToPointBehavior: no owningEntity was set, but an owner is required for "
                 "retrieving the position! Thus it will not be activated!");
        return;
    }
    // A behaviour that is disabled at creation waits for enabledChanged to start its timer.
    if (isEnabled())
        m_timer->start();
}

void SteerToPointBehavior::enabledHasChanged()
{
    if (isEnabled())
        m_timer->start();
    else
        m_timer->stop();
}

void SteerToPointBehavior::update()
{
    // The timer may already be queued when the item is disabled.
    if (!isEnabled() || !m_owningEntity)
        return;

    QPointF target;
    // An item's position is read fresh on each tick, so a moving target is followed, while a point
    // stays fixed.
    if (m_targetItem) {
        target = m_targetItem->position();
    } else if (m_usesTargetPoint) {
        target = m_targetPoint;
    } else {
        // With neither target, the distance reads 0 and arrival is re-armed, but the axis outputs
        // keep their last values.
        m_distanceToTarget = 0;
        m_reached = false;
        return;
    }

    // These values are kept from before the recompute so that the change signals fire only on a
    // real change.
    const float previousRotationDifference = m_geometry.getRotationDifferenceBetween2Points();
    const float previousDistance = float(m_distanceToTarget);

    // Y is negated on both ends, so m_geometry works with y pointing up while the scene's y grows
    // downwards. The target's own rotation plays no part.
    m_geometry.setStartPosition(float(m_owningEntity->x()), float(-m_owningEntity->y()),
        float(m_owningEntity->rotation()));
    m_geometry.setEndPosition(float(target.x()), float(-target.y()), 0.0f);
    m_geometry.updateInformations();
    m_distanceToTarget = m_geometry.getDistanceBetween2Points();

    // With the default threshold of 20, a distance of 15 sets Y to 0 and emits targetReached once.
    // m_reached then stays set even if the owner drifts away, until setTargetPoint, reset or a
    // tick without a target clears it, so there is no second emission.
    if (m_distanceToTargetThreshold > m_distanceToTarget) {
        if (!m_reached) {
            m_reached = true;
            setOutputYAxis(0);
            emit targetReached();
        }
    } else {
        updateForwardOutput();
    }

    // The comparison is made in float, so the signal fires only on changes that the float copy can
    // see.
    if (float(m_distanceToTarget) != previousDistance)
        emit distanceToTargetChanged();

    // Standing on the target there is no direction to turn to.
    const double rotationDifference = m_geometry.getRotationDifferenceBetween2Points();
    // With the default threshold of 5, a difference of 12 turns the owner at full rate, with -1
    // when m_geometry says to rotate right and 1 otherwise; a difference of 3 gives 0, which keeps
    // the owner from jittering around a heading that is already close.
    if (m_distanceToTarget > 0 && rotationDifference > m_rotationThreshold)
        setOutputXAxis(m_geometry.shouldAttackerRotateRight() ? -1 : 1);
    else
        setOutputXAxis(0);

    if (m_geometry.getRotationDifferenceBetween2Points() != previousRotationDifference)
        emit absoluteRotationDifferenceChanged();
}

// The Y output is 1 when heading and target agree and forward steering is allowed, and -1 when
// they differ and backward steering is allowed. If they differ and neither backward steering nor
// stopping is allowed, Y keeps whatever value it had.
void SteerToPointBehavior::updateForwardOutput()
{
    if (m_distanceToTarget == 0)
        setOutputYAxis(0);
    else if (!m_geometry.hasDifferentDirections())
        setOutputYAxis(m_allowSteerForward ? 1 : 0);
    else if (m_allowSteerBackward)
        setOutputYAxis(-1);
    else if (m_stopForwardMovementAtDifferentDirections)
        setOutputYAxis(0);
}

// Returns the outputs to rest and leaves point mode, so update ignores m_targetPoint until
// setTargetPoint is called again.
void SteerToPointBehavior::reset()
{
    m_distanceToTarget = 0;
    m_reached = false;
    setOutputXAxis(0);
    setOutputYAxis(0);
    m_usesTargetPoint = false;
}

void SteerToPointBehavior::targetItemDestroyed()
{
    // The connection is dropped whenever the target changes, so a stale call finds either a new
    // item or null.
    if (!m_targetItem)
        return;
    dropTargetItemConnection();
    m_targetItem = nullptr;
    reset();
    emit targetItemChanged();
}

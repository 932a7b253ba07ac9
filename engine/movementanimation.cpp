/*
 * Moves one property of a target on each scheduled update, in three steps. The velocity grows by
 * acceleration times dt and is clamped, the step of velocity times dt is capped, and the new value
 * is clamped or wrapped between the value limits, with limitReached emitted on a hit.
 * componentComplete picks number or point mode from the target's current value, converts the
 * quantities for that mode, caches which known property is named and looks up the scheduler in the
 * root context property mipsoScheduler. setRunning schedules and unschedules with that scheduler.
 * Item x, y, rotation and pos are accessed directly, and any other property by name.
 */
#include "engine/movementanimation.h"

#include "engine/mipsoscheduler.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace {

// A velocity kept between its optional bounds, the lower one applied first.
qreal boundedVelocity(qreal velocity, bool minSet, qreal min, bool maxSet, qreal max)
{
    // With min above max, max wins: min 5, max 3 and velocity 4 give 5 and then 3.
    if (minSet && min > velocity)
        velocity = min;
    if (maxSet && max < velocity)
        velocity = max;
    return velocity;
}

qreal limitedStep(qreal step, bool limitSet, qreal limit)
{
    // Keeps the sign and cuts the size: step -0.7 with limit 0.5 gives -0.5.
    if (limitSet && std::abs(step) > limit)
        return std::copysign(limit, step);
    return step;
}

// A value kept between its optional bounds; with wrapping, crossing one bound
// jumps to the other (when set) and drops the overshoot.
qreal boundedValue(qreal value, bool minSet, qreal min, bool maxSet, qreal max, bool wrapping, bool& reached)
{
    // Wrapping with min 0 and max 100 turns -3 into 100, not 97. reached is only ever set, so one
    // flag can gather both axes of a point.
    if (minSet && min > value) {
        value = wrapping && maxSet ? max : min;
        reached = true;
    }
    // With wrapping but no min set, the value is clamped at max instead.
    if (maxSet && max < value) {
        value = wrapping && minSet ? min : max;
        reached = true;
    }
    return value;
}

} // namespace

// Used by the limit setters, which may run before the mode is decided.
void MovementAnimation::Quantity::deriveBoth()
{
    point = value.toPointF();
    number = value.toReal();
}

// Only the current mode's form is refreshed; the other keeps its last value.
void MovementAnimation::Quantity::deriveFor(bool pointMode)
{
    if (pointMode)
        point = value.toPointF();
    else
        number = value.toReal();
}

MovementAnimation::MovementAnimation(QQuickItem* parent)
    : QQuickItem(parent)
{
}

MovementAnimation::~MovementAnimation()
{
    // The QPointer is null if the scheduler was destroyed first, and isScheduled keeps a
    // never-scheduled animation from being unscheduled.
    if (m_scheduler && m_scheduler->isScheduled(this))
        m_scheduler->unschedule(this);
}

bool MovementAnimation::running() const { return m_running; }

void MovementAnimation::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    if (!running) {
        if (m_scheduler && m_scheduler->isScheduled(this))
            m_scheduler->unschedule(this);
        emit stopped();
    } else if (isComponentComplete()) {
        takeStartValue();
        if (m_scheduler)
            m_scheduler->schedule(this, updateRate());
        emit started();
    }
    emit runningChanged(m_running);
}

void MovementAnimation::start() { setRunning(true); }

void MovementAnimation::stop() { setRunning(false); }

QObject* MovementAnimation::target() const { return m_target; }

void MovementAnimation::setTarget(QObject* target)
{
    if (m_target == target)
        return;
    m_target = target;
    m_targetItem = qobject_cast<QQuickItem*>(target);
    emit targetChanged();
}

QString MovementAnimation::property() const { return m_property; }

void MovementAnimation::setProperty(const QString& property)
{
    if (m_property == property)
        return;
    m_property = property;
    emit propertyChanged();
}

QVariant MovementAnimation::velocity() const { return m_velocity.value; }

void MovementAnimation::setVelocity(const QVariant& velocity)
{
    if (m_velocity.value == velocity)
        return;
    m_velocity.value = velocity;
    // Only the current mode's form is converted here; componentComplete converts again once the
    // mode is known.
    m_velocity.deriveFor(m_pointMode);
    emit velocityChanged();
}

// Returns whether the value changed. Both forms are converted because a limit may be set before
// the mode is decided.
bool MovementAnimation::assign(Quantity& quantity, const QVariant& value)
{
    if (quantity.value == value)
        return false;
    quantity.value = value;
    quantity.deriveBoth();
    return true;
}

QVariant MovementAnimation::acceleration() const { return m_acceleration.value; }

void MovementAnimation::setAcceleration(const QVariant& acceleration)
{
    if (assign(m_acceleration, acceleration))
        emit accelerationChanged();
}

QVariant MovementAnimation::maxVelocity() const { return m_maxVelocity.value; }

void MovementAnimation::setMaxVelocity(const QVariant& maxVelocity)
{
    if (assign(m_maxVelocity, maxVelocity))
        emit maxVelocityChanged();
}

QVariant MovementAnimation::minVelocity() const { return m_minVelocity.value; }

void MovementAnimation::setMinVelocity(const QVariant& minVelocity)
{
    if (assign(m_minVelocity, minVelocity))
        emit minVelocityChanged();
}

QVariant MovementAnimation::maxPropertyValue() const { return m_maxPropertyValue.value; }

void MovementAnimation::setMaxPropertyValue(const QVariant& maxPropertyValue)
{
    if (assign(m_maxPropertyValue, maxPropertyValue))
        emit maxPropertyValueChanged();
}

QVariant MovementAnimation::minPropertyValue() const { return m_minPropertyValue.value; }

void MovementAnimation::setMinPropertyValue(const QVariant& minPropertyValue)
{
    if (assign(m_minPropertyValue, minPropertyValue))
        emit minPropertyValueChanged();
}

QVariant MovementAnimation::maxPropertyValueDifference() const { return m_maxPropertyValueDifference.value; }

void MovementAnimation::setMaxPropertyValueDifference(const QVariant& maxPropertyValueDifference)
{
    if (assign(m_maxPropertyValueDifference, maxPropertyValueDifference))
        emit maxPropertyValueDifferenceChanged();
}

bool MovementAnimation::wrapping() const { return m_wrapping; }

void MovementAnimation::setWrapping(bool wrapping)
{
    if (m_wrapping == wrapping)
        return;
    m_wrapping = wrapping;
    emit wrappingChanged();
}

int MovementAnimation::updateInterval() const { return m_updateInterval; }

void MovementAnimation::setUpdateInterval(int updateInterval)
{
    if (m_updateInterval == updateInterval)
        return;
    m_updateInterval = updateInterval;
    // m_scheduler is only found at completion, so before then only the interval is stored.
    if (m_scheduler)
        m_scheduler->setUpdateRate(this, updateRate());
    emit updateIntervalChanged();
}

double MovementAnimation::updateRate() const
{
    // Interval 60 gives 1/60, about 0.0167, computed in float precision.
    return double(1.0f / float(m_updateInterval));
}

QVariant MovementAnimation::readTargetProperty() const
{
    if (!m_target)
        return {};
    return m_target->property(m_property.toUtf8().constData());
}

void MovementAnimation::writeTargetProperty(const QVariant& value)
{
    // Called only from the update paths, after scheduledUpdate has checked the target.
    m_target->QObject::setProperty(m_property.toUtf8().constData(), value);
}

void MovementAnimation::takeStartValue()
{
    const QVariant value = readTargetProperty();
    if (m_pointMode)
        m_pointValue = value.toPointF();
    else
        m_numberValue = value.toReal();
}

void MovementAnimation::componentComplete()
{
    QQuickItem::componentComplete();
    // Without a target or a property the animation is never scheduled, even while running, and the
    // mode and cached names keep their defaults.
    if (!m_target || m_property.isEmpty()) {
        qWarning("WARNING: MovementAnimation: no property or target defined, nothing to do");
        return;
    }

    const QVariant value = readTargetProperty();
    bool isNumber = false;
    // A value that does not convert to a number, such as a point or an invalid value, selects
    // point mode.
    const qreal number = value.toReal(&isNumber);
    m_pointMode = !isNumber;
    if (m_pointMode)
        m_pointValue = value.toPointF();
    else
        m_numberValue = number;
    // Velocity and acceleration are converted even when unset, which gives zero. The value limits
    // and the step limit were already converted both ways by their setters.
    m_velocity.deriveFor(m_pointMode);
    m_acceleration.deriveFor(m_pointMode);
    if (m_maxVelocity.isSet())
        m_maxVelocity.deriveFor(m_pointMode);
    if (m_minVelocity.isSet())
        m_minVelocity.deriveFor(m_pointMode);

    // Cached once so that each update compares flags, not strings.
    m_isX = m_property == QLatin1String("x");
    m_isY = m_property == QLatin1String("y");
    m_isPos = m_property == QLatin1String("pos");
    m_isRotation = m_property == QLatin1String("rotation");

    findScheduler();

    if (m_running) {
        if (m_scheduler)
            m_scheduler->schedule(this, updateRate());
        else
            qWarning("WARNING: No scheduler found! MovementAnimation will not work correctly!");
    }
}

void MovementAnimation::findScheduler()
{
    QQmlContext* context = qmlContext(this);
    if (!context || !context->engine()) {
        qWarning("MovementAnimation: WARNING: Context was not found in Context Property!");
        return;
    }
    const QVariant published = context->engine()->rootContext()->contextProperty(QStringLiteral("mipsoScheduler"));
    m_scheduler = qobject_cast<MipsoScheduler*>(published.value<QObject*>());
    if (!m_scheduler)
        qWarning("MovementAnimation: WARNING: Mipso Scheduler was not found in Context Property!");
}

void MovementAnimation::scheduledUpdate(double dt)
{
    // The target is a QPointer, so a destroyed target simply stops the updates.
    if (!m_running || !m_target)
        return;
    if (m_pointMode)
        updatePoint(dt);
    else
        updateNumber(dt);
}

void MovementAnimation::updateNumber(double dt)
{
    const qreal velocity = boundedVelocity(m_velocity.number + m_acceleration.number * dt,
        m_minVelocity.isSet(), m_minVelocity.number, m_maxVelocity.isSet(), m_maxVelocity.number);
    m_velocity.number = velocity;
    // The QML-visible velocity is rewritten, and velocityChanged emitted, only when acceleration
    // or clamping moved it.
    if (velocity != m_velocity.value.toReal()) {
        m_velocity.value = velocity;
        emit velocityChanged();
    }

    const qreal step = limitedStep(velocity * dt,
        m_maxPropertyValueDifference.isSet(), m_maxPropertyValueDifference.number);

    // x, y and rotation of an item are read and written directly; any other property goes by name
    // and warns on every update.
    qreal current = 0;
    if (m_targetItem && m_isX) {
        current = m_targetItem->x();
    } else if (m_targetItem && m_isY) {
        current = m_targetItem->y();
    } else if (m_targetItem && m_isRotation) {
        current = m_targetItem->rotation();
    } else {
        current = readTargetProperty().toReal();
        qWarning("WARNING: MovementAnimation: reading this property value is slow!");
    }

    // Example: current 95, step 10 and max 100 give 100 and limitReached without wrapping; with
    // wrapping and min 0 they give 0.
    bool reached = false;
    const qreal value = boundedValue(current + step, m_minPropertyValue.isSet(), m_minPropertyValue.number,
        m_maxPropertyValue.isSet(), m_maxPropertyValue.number, m_wrapping, reached);

    if (m_targetItem && m_isX)
        m_targetItem->setX(value);
    else if (m_targetItem && m_isY)
        m_targetItem->setY(value);
    else if (m_targetItem && m_isRotation)
        m_targetItem->setRotation(value);
    else
        writeTargetProperty(value);
    m_numberValue = value;

    if (reached)
        emit limitReached();
}

void MovementAnimation::updatePoint(double dt)
{
    // Each axis is clamped on its own against the x or y of the limit points.
    QPointF velocity = m_velocity.point + m_acceleration.point * dt;
    velocity.setX(boundedVelocity(velocity.x(), m_minVelocity.isSet(), m_minVelocity.point.x(),
        m_maxVelocity.isSet(), m_maxVelocity.point.x()));
    velocity.setY(boundedVelocity(velocity.y(), m_minVelocity.isSet(), m_minVelocity.point.y(),
        m_maxVelocity.isSet(), m_maxVelocity.point.y()));
    m_velocity.point = velocity;
    if (velocity != m_velocity.value.toPointF()) {
        m_velocity.value = velocity;
        emit velocityChanged();
    }

    const bool differenceSet = m_maxPropertyValueDifference.isSet();
    const QPointF step(limitedStep(velocity.x() * dt, differenceSet, m_maxPropertyValueDifference.point.x()),
        limitedStep(velocity.y() * dt, differenceSet, m_maxPropertyValueDifference.point.y()));

    const bool itemPos = m_targetItem && m_isPos;
    // Only an item's pos is read back each update. Other point properties continue from the value
    // last written or taken at start, so changes made to them from outside are not seen.
    const QPointF current = itemPos ? m_targetItem->position() : m_pointValue;
    const QPointF moved = current + step;

    bool reached = false;
    const bool minSet = m_minPropertyValue.isSet();
    const bool maxSet = m_maxPropertyValue.isSet();
    const QPointF& min = m_minPropertyValue.point;
    const QPointF& max = m_maxPropertyValue.point;
    // Both axes share one reached flag, so a hit on either one emits limitReached once.
    const QPointF value(boundedValue(moved.x(), minSet, min.x(), maxSet, max.x(), m_wrapping, reached),
        boundedValue(moved.y(), minSet, min.y(), maxSet, max.y(), m_wrapping, reached));

    if (itemPos) {
        m_targetItem->setX(value.x());
        m_targetItem->setY(value.y());
    } else {
        writeTargetProperty(value);
    }
    m_pointValue = value;

    if (reached)
        emit limitReached();
}

/*
 * Drives a ripple and a hover highlight for a mouse area by forwarding press, release, cancel and
 * hover signals to an effect object, reached through a feedback item that is created on first use.
 * Property writes go through three helpers: change sets a plain field and emits only when the
 * value differs, followTo updates a followed field only while it is unassigned, and assign pins a
 * followed field for good. follow() recomputes every followed value from size, pointer, pressed
 * state and the circular flag. It reruns from the constructor, on size changes, on pointer and
 * pressed signals, and from the setters of inputs it reads.
 */
#include "runtime/ripplemouseareabase.h"

#include "runtime/sharedcomponent.h"

#include <QTimerEvent>
#include <private/qquickevents_p_p.h>

#include <algorithm>
#include <cmath>

namespace {

// Delay before timerEvent starts the held ripple; a release sooner than this stops the timer once
// internalPressed turns false.
constexpr int kHeldPressMs = 250;

} // namespace

RippleMouseAreaBase::RippleMouseAreaBase(QQuickItem* parent)
    : QQuickMouseArea(parent)
{
    // The mouse event is needed so onPressed can store the press point.
    connect(this, qOverload<QQuickMouseEvent*>(&QQuickMouseArea::pressed), this, &RippleMouseAreaBase::onPressed);
    connect(this, &QQuickMouseArea::released, this, &RippleMouseAreaBase::onReleased);
    connect(this, &QQuickMouseArea::canceled, this, &RippleMouseAreaBase::onCanceled);
    connect(this, &QQuickMouseArea::hoveredChanged, this, &RippleMouseAreaBase::onHoveredChanged);
    // These four inputs feed follow(): pressed state drives internalPressed and pressDelta,
    // hoverEnabled drives hoverEffectEnabled, and pointer moves drive touchPoint and pressDelta.
    connect(this, &QQuickMouseArea::pressedChanged, this, &RippleMouseAreaBase::follow);
    connect(this, &QQuickMouseArea::hoverEnabledChanged, this, &RippleMouseAreaBase::follow);
    connect(this, &QQuickMouseArea::mouseXChanged, this, &RippleMouseAreaBase::follow);
    connect(this, &QQuickMouseArea::mouseYChanged, this, &RippleMouseAreaBase::follow);
    // Gives the followed fields their first values from the initial size and state, before any
    // signal arrives.
    follow();
}

template<typename T>
bool RippleMouseAreaBase::followTo(Followed<T>& field, const T& value, void (RippleMouseAreaBase::*changed)())
{
    // An assigned field is left alone, so a value written from QML is never overwritten here; true
    // only when the field changed and its signal went out.
    return !field.assigned && change(field.value, value, changed);
}

template<typename T>
bool RippleMouseAreaBase::change(T& field, const T& value, void (RippleMouseAreaBase::*changed)())
{
    // Equal values emit nothing, which keeps follow() from announcing unchanged values on every
    // mouse move.
    if (field == value)
        return false;
    field = value;
    emit(this->*changed)();
    return true;
}

template<typename T>
bool RippleMouseAreaBase::assign(Followed<T>& field, const T& value, void (RippleMouseAreaBase::*changed)())
{
    // Marked assigned even when the value equals the current one, so writing the same number still
    // stops it following.
    field.assigned = true;
    return change(field.value, value, changed);
}

void RippleMouseAreaBase::follow()
{
    const bool circular = m_circularBackground;
    followTo(m_hoverEffectEnabled, hoverEnabled(), &RippleMouseAreaBase::hoverEffectEnabledChanged);
    // The radius is set before pressedDuration because that reads radius(). A 40 by 30 circular
    // area gets radius 0.75 × 30 = 22.5 and duration 45 ms; a non-circular 200 by 48 area gets
    // radius 0 and duration 200 ms.
    followTo(m_radius, circular ? 0.75 * std::min(width(), height()) : 0.0, &RippleMouseAreaBase::radiusChanged);
    // Taken as whole milliseconds, as an int property takes a number.
    followTo(m_pressedDuration, int(std::trunc(circular ? 2 * radius() : std::max(width(), height()))),
             &RippleMouseAreaBase::pressedDurationChanged);
    // Circular areas start from the pointer, others from the centre, e.g. (100, 24) for 200 by 48.
    followTo(m_touchPoint, circular ? QPointF(mouseX(), mouseY()) : QPointF(width() / 2, height() / 2),
             &RippleMouseAreaBase::touchPointChanged);
    // overridePressedState keeps the area pressed without a real press; the reaction runs only
    // when the followed value actually flips.
    if (followTo(m_internalPressed, pressed() || m_overridePressedState, &RippleMouseAreaBase::internalPressedChanged))
        onInternalPressedChanged();
    // Manhattan distance from the stored press point: press at (10, 10) and pointer at (13, 14)
    // gives 7. It is 0 when not pressed or when moving does not cancel.
    const qreal delta = pressed() && m_cancelOnMouseMove
                            ? std::abs(mouseX() - m_pressX) + std::abs(mouseY() - m_pressY) : 0.0;
    if (followTo(m_pressDelta, delta, &RippleMouseAreaBase::pressDeltaChanged))
        onPressDeltaChanged();
}

void RippleMouseAreaBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickMouseArea::geometryChange(newGeometry, oldGeometry);
    // Radius, duration and centre depend on width and height, not on position, so a pure move
    // skips the work.
    if (newGeometry.size() != oldGeometry.size())
        follow();
}

void RippleMouseAreaBase::timerEvent(QTimerEvent* event)
{
    // Any other timer is passed on to QQuickMouseArea.
    if (event->timerId() != m_startTimer.timerId()) {
        QQuickMouseArea::timerEvent(event);
        return;
    }
    // QBasicTimer repeats, so it is stopped first to fire once per press.
    m_startTimer.stop();
    startHeldRipple();
}

void RippleMouseAreaBase::onPressed(QQuickMouseEvent* mouse)
{
    // Both before the distance moved is worked out again, so it never mixes this press
    // with the last one.
    change(m_pressX, mouse->x(), &RippleMouseAreaBase::pressXChanged);
    change(m_pressY, mouse->y(), &RippleMouseAreaBase::pressYChanged);
    // Recomputes pressDelta against the new press point.
    follow();
    // Creates the feedback on the first press so the effect exists for the held ripple and the
    // release.
    ensureFeedback();
    m_startTimer.start(kHeldPressMs, this);
}

// With centerAnimation the coordinates go as invalid variants; otherwise the ripple starts at the
// current pointer.
void RippleMouseAreaBase::startHeldRipple()
{
    if (QObject* effect = ensureEffect()) {
        startEffect(effect, m_pressedDuration.value, m_centerAnimation ? QVariant() : QVariant(mouseX()),
                    m_centerAnimation ? QVariant() : QVariant(mouseY()));
    }
}

void RippleMouseAreaBase::onReleased(QQuickMouseEvent* mouse)
{
    // The quick ripple with clickedDuration, from the release point unless centerAnimation is set.
    if (QObject* effect = ensureEffect()) {
        startEffect(effect, m_clickedDuration, m_centerAnimation ? QVariant() : QVariant(mouse->x()),
                    m_centerAnimation ? QVariant() : QVariant(mouse->y()));
    }
}

void RippleMouseAreaBase::onCanceled()
{
    // A cancelled press only stops the effect; no clicked ripple is started.
    if (QObject* effect = ensureEffect())
        QMetaObject::invokeMethod(effect, "stopEffect");
}

void RippleMouseAreaBase::onHoveredChanged()
{
    // Hovering builds the feedback so the highlight exists before any press; leaving does nothing
    // here.
    if (hovered())
        ensureFeedback();
}

void RippleMouseAreaBase::onInternalPressedChanged()
{
    // Only the change to not pressed is handled; ripples start from onPressed and the timer.
    if (m_internalPressed.value)
        return;
    // Without a ripple yet there is nothing shown to fade out.
    if (!m_feedback)
        return;
    // Stops a pending held ripple so a short press never starts it after the release.
    m_startTimer.stop();
    QObject* effect = ensureEffect();
    // A ripple still animating is left to finish; an idle one is stopped.
    if (effect && !effect->property("running").toBool())
        QMetaObject::invokeMethod(effect, "stopEffect");
}

void RippleMouseAreaBase::onPressDeltaChanged()
{
    if (!m_cancelOnMouseMove)
        return;
    QObject* feedback = ensureFeedback();
    // The threshold is the feedback's cancelDistance: with cancelDistance 10, a pressDelta of 7
    // keeps the ripple going.
    if (!feedback || m_pressDelta.value <= feedback->property("cancelDistance").toReal())
        return;
    // Runs again for each further change while beyond the threshold.
    if (QObject* effect = ensureEffect())
        QMetaObject::invokeMethod(effect, "stopEffectAndCancel");
}

void RippleMouseAreaBase::startEffect(QObject* effect, int duration, const QVariant& x, const QVariant& y)
{
    // Duration is set before the start call so the started animation uses it.
    effect->setProperty("duration", duration);
    QMetaObject::invokeMethod(effect, "startEffect", Q_ARG(QVariant, x), Q_ARG(QVariant, y));
}

QObject* RippleMouseAreaBase::ensureFeedback()
{
    // m_feedback is a QPointer, so a destroyed feedback reads as null and is made again here.
    if (m_feedback)
        return m_feedback;
    // From the file next to RippleMouseArea.qml, the document that declares the area.
    m_feedback = createSharedItem(this, QStringLiteral("RippleFeedback.qml"),
                                  {{QStringLiteral("area"), QVariant::fromValue<QObject*>(this)}});
    return m_feedback;
}

QObject* RippleMouseAreaBase::ensureEffect()
{
    QObject* feedback = ensureFeedback();
    // The effect is the feedback's ripple property; null when there is no feedback.
    return feedback ? feedback->property("ripple").value<QObject*>() : nullptr;
}

void RippleMouseAreaBase::setRippleEffectEnabled(bool value)
{
    change(m_rippleEffectEnabled, value, &RippleMouseAreaBase::rippleEffectEnabledChanged);
}

void RippleMouseAreaBase::setHoverEffectEnabled(bool value)
{
    // assign pins the value, so hoverEffectEnabled stops following hoverEnabled from then on.
    assign(m_hoverEffectEnabled, value, &RippleMouseAreaBase::hoverEffectEnabledChanged);
}

void RippleMouseAreaBase::setPressedDuration(int value)
{
    assign(m_pressedDuration, value, &RippleMouseAreaBase::pressedDurationChanged);
}

void RippleMouseAreaBase::setClickedDuration(int value)
{
    change(m_clickedDuration, value, &RippleMouseAreaBase::clickedDurationChanged);
}

void RippleMouseAreaBase::setTouchPoint(const QPointF& value)
{
    assign(m_touchPoint, value, &RippleMouseAreaBase::touchPointChanged);
}

void RippleMouseAreaBase::setFixedPosition(bool value)
{
    change(m_fixedPosition, value, &RippleMouseAreaBase::fixedPositionChanged);
}

void RippleMouseAreaBase::setCenterAnimation(bool value)
{
    change(m_centerAnimation, value, &RippleMouseAreaBase::centerAnimationChanged);
}

void RippleMouseAreaBase::setCancelOnMouseMove(bool value)
{
    // Rerun follow so pressDelta drops to 0 once cancelling is turned off.
    if (change(m_cancelOnMouseMove, value, &RippleMouseAreaBase::cancelOnMouseMoveChanged))
        follow();
}

void RippleMouseAreaBase::setRadius(qreal value)
{
    // pressedDuration follows radius, so it is recomputed from the written radius.
    if (assign(m_radius, value, &RippleMouseAreaBase::radiusChanged))
        follow();
}

void RippleMouseAreaBase::setHoverEffectRadius(qreal value)
{
    change(m_hoverEffectRadius, value, &RippleMouseAreaBase::hoverEffectRadiusChanged);
}

void RippleMouseAreaBase::setCircularBackground(bool value)
{
    // Switching shape switches the radius, duration and touch point formulas.
    if (change(m_circularBackground, value, &RippleMouseAreaBase::circularBackgroundChanged))
        follow();
}

void RippleMouseAreaBase::setBackgroundColor(const QColor& value)
{
    change(m_backgroundColor, value, &RippleMouseAreaBase::backgroundColorChanged);
}

void RippleMouseAreaBase::setFillColor(const QColor& value)
{
    change(m_fillColor, value, &RippleMouseAreaBase::fillColorChanged);
}

void RippleMouseAreaBase::setOverridePressedState(bool value)
{
    if (!change(m_overridePressedState, value, &RippleMouseAreaBase::overridePressedStateChanged))
        return;
    if (m_overridePressedState) {
        // Turned on, it starts a centred clicked ripple unless one is running; follow then updates
        // internalPressed if it still follows.
        QObject* effect = ensureEffect();
        if (effect && !effect->property("running").toBool())
            startEffect(effect, m_clickedDuration, QVariant(), QVariant());
    }
    follow();
}

void RippleMouseAreaBase::setInternalPressed(bool value)
{
    // Runs the same reaction as a followed change, so writing false can stop a pending held
    // ripple.
    if (assign(m_internalPressed, value, &RippleMouseAreaBase::internalPressedChanged))
        onInternalPressedChanged();
}

void RippleMouseAreaBase::setPressX(qreal value)
{
    // A new press point changes pressDelta through follow.
    if (change(m_pressX, value, &RippleMouseAreaBase::pressXChanged))
        follow();
}

void RippleMouseAreaBase::setPressY(qreal value)
{
    if (change(m_pressY, value, &RippleMouseAreaBase::pressYChanged))
        follow();
}

void RippleMouseAreaBase::setPressDelta(qreal value)
{
    // A written distance is checked against cancelDistance at once and no longer follows the
    // pointer.
    if (assign(m_pressDelta, value, &RippleMouseAreaBase::pressDeltaChanged))
        onPressDeltaChanged();
}

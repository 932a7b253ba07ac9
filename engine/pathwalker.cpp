/*
 * Moves a target item along precomputed straight segments, driven by an endlessly looping
 * AnimationTimer whose callback is tick. setWaypoints builds one segment per consecutive waypoint
 * pair, plus a closing segment when loops is not 1. startSegment sets up interpolation from the
 * target's current position; tick advances the position and the turn. On arrival, reachWaypoint
 * picks the next index and calls startSegment again, or ends the walk after the last lap. The
 * clock keeps running between segments, and paused pauses and resumes it.
 */
#include "engine/pathwalker.h"

#include <QtMath>

#include <algorithm>

namespace {

// A map is excluded even when it is convertible, so objects are read by their x and y keys. A
// missing coordinate reads as 0: {x: 3} gives (3, 0).
QPointF toPoint(const QVariant& value)
{
    if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap)
        return value.toPointF();
    const QVariantMap map = value.toMap();
    return QPointF(map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble());
}

} // namespace

PathWalker::PathWalker(QObject* parent)
    : QObject(parent)
    , m_clock([this](int elapsedMilliseconds) { tick(elapsedMilliseconds); }, this)
{
    // A loop count of -1 runs forever, so one clock serves every segment until stopWalking stops
    // it.
    m_clock.setLoopCount(-1);
}

QQuickItem* PathWalker::target() const { return m_target; }

void PathWalker::setTarget(QQuickItem* target)
{
    if (m_target == target)
        return;
    m_target = target;
    emit targetChanged();
}

qreal PathWalker::velocity() const { return m_velocity; }

void PathWalker::setVelocity(qreal velocity)
{
    // Segment durations were divided by the velocity that applied at setWaypoints; a new velocity
    // only takes effect after setWaypoints runs again.
    if (qFuzzyCompare(m_velocity, velocity))
        return;
    m_velocity = velocity;
    emit velocityChanged();
}

int PathWalker::rotationDuration() const { return m_rotationDuration; }

void PathWalker::setRotationDuration(int milliseconds)
{
    if (m_rotationDuration == milliseconds)
        return;
    m_rotationDuration = milliseconds;
    emit rotationDurationChanged();
}

bool PathWalker::rotationEnabled() const { return m_rotationEnabled; }

void PathWalker::setRotationEnabled(bool enabled)
{
    if (m_rotationEnabled == enabled)
        return;
    m_rotationEnabled = enabled;
    emit rotationEnabledChanged();
}

bool PathWalker::running() const { return m_running; }

void PathWalker::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    // Stopping keeps currentWaypointIndex. Starting again walks that segment afresh from wherever
    // the target stands.
    if (m_running)
        startSegment();
    else
        stopWalking();
}

bool PathWalker::paused() const { return m_paused; }

void PathWalker::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged();
    if (m_paused && m_clock.state() == QAbstractAnimation::Running)
        m_clock.pause();
    else if (!m_paused && m_clock.state() == QAbstractAnimation::Paused)
        m_clock.resume();
}

int PathWalker::loops() const { return m_loops; }

void PathWalker::setLoops(int loops)
{
    if (m_loops == loops)
        return;
    // Whether the closing segment exists is decided in setWaypoints, so a change between 1 and
    // another count needs setWaypoints again to take effect.
    m_loops = loops;
    emit loopsChanged();
}

int PathWalker::currentWaypointIndex() const { return m_currentWaypointIndex; }

void PathWalker::setCurrentWaypointIndex(int index)
{
    if (m_currentWaypointIndex == index)
        return;
    m_currentWaypointIndex = index;
    emit currentWaypointIndexChanged();
}

int PathWalker::completeDuration() const { return m_completeDuration; }

void PathWalker::setWaypoints(const QVariantList& waypoints)
{
    stopWalking();
    setCurrentWaypointIndex(0);
    m_waypoints.clear();
    for (const QVariant& waypoint : waypoints)
        m_waypoints.append(toPoint(waypoint));
    m_segments.clear();
    qreal total = 0;
    // Example at velocity 100: waypoints (0,0) and (30,40) give one segment of 50 px, lasting 500
    // ms with heading 53.13°. With loops 2, a closing segment back adds 500 ms at -126.87°, so
    // completeDuration becomes 1000.
    for (int i = 0; i < m_waypoints.size(); ++i) {
        int next = i + 1;
        if (next == m_waypoints.size()) {
            if (m_loops == 1)
                break;
            next = 0;
        }
        const QPointF delta = m_waypoints[next] - m_waypoints[i];
        const qreal distance = std::hypot(delta.x(), delta.y());
        // Velocity is in pixels per second, so 1000 * distance / velocity gives milliseconds.
        const Segment segment { 1000 * distance / m_velocity, qRadiansToDegrees(std::atan2(delta.y(), delta.x())) };
        m_segments.append(segment);
        total += segment.duration;
    }
    if (m_target && !m_waypoints.isEmpty())
        m_target->setPosition(m_waypoints.first());
    // The sum is truncated to whole milliseconds.
    if (m_completeDuration != int(total)) {
        m_completeDuration = int(total);
        emit completeDurationChanged();
    }
    if (m_running)
        startSegment();
}

void PathWalker::reset()
{
    stopWalking();
    setCurrentWaypointIndex(0);
    if (m_target && !m_waypoints.isEmpty())
        m_target->setPosition(m_waypoints.first());
}

// Walks the segment from the current waypoint, from where the target stands, with
// the segment's full duration, and turns towards its heading.
void PathWalker::startSegment()
{
    if (!m_running || !m_target || m_currentWaypointIndex >= m_segments.size())
        return;
    // From the last waypoint, the segment leads back to the first.
    const int next = m_currentWaypointIndex + 1 < m_waypoints.size() ? m_currentWaypointIndex + 1 : 0;
    const Segment& segment = m_segments[m_currentWaypointIndex];
    m_from = m_target->position();
    m_to = m_waypoints[next];
    m_segmentDuration = segment.duration;
    m_segmentElapsed = 0;
    m_turning = m_rotationEnabled;
    if (m_turning) {
        m_rotationFrom = m_target->rotation();
        // The turn is brought into [-180, 180] so it takes the shorter way: a heading of 170 from
        // a rotation of -170 gives 340, which becomes -20.
        qreal turn = segment.heading - m_rotationFrom;
        while (turn > 180)
            turn -= 360;
        while (turn < -180)
            turn += 360;
        m_rotationTurn = turn;
        m_rotationElapsed = 0;
    }
    // The clock runs on from segment to segment: a restarted animation would only
    // join Qt's timer on a later tick.
    if (m_clock.state() == QAbstractAnimation::Stopped)
        m_clock.start();
    // A walk that was paused while the clock was stopped starts the clock and then pauses it at
    // once.
    if (m_paused && m_clock.state() == QAbstractAnimation::Running)
        m_clock.pause();
}

void PathWalker::stopWalking()
{
    m_clock.stop();
}

void PathWalker::tick(int elapsedMilliseconds)
{
    if (!m_target) {
        stopWalking();
        return;
    }
    if (m_turning && m_rotationEnabled) {
        m_rotationElapsed += elapsedMilliseconds;
        // A rotationDuration of 0 or less turns at once. The turn can finish before or after the
        // move.
        const qreal progress = m_rotationDuration > 0 ? std::min<qreal>(1, m_rotationElapsed / m_rotationDuration) : 1;
        m_target->setRotation(m_rotationFrom + m_rotationTurn * progress);
        m_turning = progress < 1;
    }
    m_segmentElapsed += elapsedMilliseconds;
    // A segment with zero duration completes on its first tick.
    const qreal progress = m_segmentDuration > 0 ? std::min<qreal>(1, m_segmentElapsed / m_segmentDuration) : 1;
    m_target->setPosition(m_from + (m_to - m_from) * progress);
    if (progress >= 1)
        reachWaypoint();
}

// The step at the end of a segment: the next waypoint is reported, and the walk goes
// on from it or, at the last waypoint of the last lap, ends there.
void PathWalker::reachWaypoint()
{
    int next = m_currentWaypointIndex + 1;
    // Trace with three waypoints and loops 2: after 0→1, next is 1 and the walk goes on. After
    // 1→2, next is 2, the lap count becomes 1 and the closing segment 2→0 follows; reaching 0
    // wraps next to 0. After 0→1 and 1→2 the count reaches 2, so the walk stops at index 2.
    if (next == m_waypoints.size() - 1) {
        ++m_loopCount;
        if (m_loops != Infinite && m_loopCount >= m_loops) {
            setCurrentWaypointIndex(next);
            emit waypointReached(next);
            // The clock is stopped before pathCompleted is emitted. With loops Infinite, the lap
            // count never ends the walk.
            setRunning(false);
            emit pathCompleted();
            return;
        }
    } else if (next == m_waypoints.size()) {
        next = 0;
    }
    setCurrentWaypointIndex(next);
    emit waypointReached(next);
    startSegment();
}

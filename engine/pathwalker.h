#pragma once

#include "engine/animationtimer.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVector>

// Walks a target item along a polyline of waypoints at a constant speed, one straight
// segment at a time, and turns it the shorter way towards each next waypoint within
// rotationDuration. The segments (length, duration, heading) are computed once per
// waypoint list; reaching a waypoint only looks up the next one, so a game can move
// many entities at the cost of plain animations. The path runs `loops` times, or
// without end with -2 (Animation.Infinite); the closing segment from the last
// waypoint back to the first is only walked between laps.
class PathWalker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
    Q_PROPERTY(int rotationDuration READ rotationDuration WRITE setRotationDuration NOTIFY rotationDurationChanged)
    Q_PROPERTY(bool rotationEnabled READ rotationEnabled WRITE setRotationEnabled NOTIFY rotationEnabledChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(int currentWaypointIndex READ currentWaypointIndex NOTIFY currentWaypointIndexChanged)
    Q_PROPERTY(int completeDuration READ completeDuration NOTIFY completeDurationChanged)

public:
    static constexpr int Infinite = -2;

    explicit PathWalker(QObject* parent = nullptr);

    QQuickItem* target() const;
    void setTarget(QQuickItem* target);
    qreal velocity() const;
    void setVelocity(qreal velocity);
    int rotationDuration() const;
    void setRotationDuration(int milliseconds);
    bool rotationEnabled() const;
    void setRotationEnabled(bool enabled);
    bool running() const;
    void setRunning(bool running);
    bool paused() const;
    void setPaused(bool paused);
    int loops() const;
    void setLoops(int loops);
    int currentWaypointIndex() const;
    int completeDuration() const;

    // Takes the waypoints (points or objects with x and y), computes the segments,
    // puts the target at the first waypoint and walks on from there while running.
    Q_INVOKABLE void setWaypoints(const QVariantList& waypoints);
    // Stops, puts the target at the first waypoint and prepares the first segment.
    Q_INVOKABLE void reset();

signals:
    void targetChanged();
    void velocityChanged();
    void rotationDurationChanged();
    void rotationEnabledChanged();
    void runningChanged();
    void pausedChanged();
    void loopsChanged();
    void currentWaypointIndexChanged();
    void completeDurationChanged();
    void waypointReached(int waypointIndex);
    void pathCompleted();

private:
    struct Segment
    {
        qreal duration = 0; // milliseconds
        qreal heading = 0;  // degrees
    };

    void setCurrentWaypointIndex(int index);
    void startSegment();
    void stopWalking();
    void tick(int elapsedMilliseconds);
    void reachWaypoint();

    QPointer<QQuickItem> m_target;
    qreal m_velocity = 100;
    int m_rotationDuration = 200;
    bool m_rotationEnabled = true;
    bool m_running = true;
    bool m_paused = false;
    int m_loops = 1;
    int m_currentWaypointIndex = 0;
    int m_completeDuration = 0;
    int m_loopCount = 0;

    QVector<QPointF> m_waypoints;
    QVector<Segment> m_segments;

    // The segment being walked: from where the target stood when it started.
    QPointF m_from;
    QPointF m_to;
    qreal m_segmentDuration = 0;
    qreal m_segmentElapsed = 0;
    qreal m_rotationFrom = 0;
    qreal m_rotationTurn = 0;
    qreal m_rotationElapsed = 0;
    bool m_turning = false;

    AnimationTimer m_clock;
};

#pragma once

#include "engine/animationtimer.h"

#include <QObject>

class MipsoScheduler;

// Drives the scheduler from Qt's animation timing: on every animation tick it
// runs two passes, each with the measured time since the previous tick. Its timer
// runs only while the driver is running and something is scheduled, so a
// program without game objects has an idle game loop. Child of the scheduler.
class ZMStepDriver : public QObject
{
    Q_OBJECT

public:
    explicit ZMStepDriver(MipsoScheduler* scheduler);

    void start();
    // Invokable: the runtime's System pauses and resumes the driver it finds by name.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();

    // The tick: elapsed milliseconds since the previous one.
    void scheduleUpdates(int elapsedMilliseconds);

    void updateAnimationState(bool active);

    bool isRunning() const;
    QAbstractAnimation::State timerState() const;

private:
    void runTimer();
    void pauseTimer();

    MipsoScheduler* m_scheduler = nullptr;
    AnimationTimer m_timer;
    bool m_running = false;
};

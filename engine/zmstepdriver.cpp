#include "engine/zmstepdriver.h"

#include "engine/mipsoscheduler.h"

ZMStepDriver::ZMStepDriver(MipsoScheduler* scheduler)
    : QObject(scheduler)
    , m_scheduler(scheduler)
    , m_timer([this](int elapsedMilliseconds) { scheduleUpdates(elapsedMilliseconds); })
{
    m_timer.setLoopCount(-1);
    if (m_scheduler) {
        connect(m_scheduler, &MipsoScheduler::isActiveChanged,
                this, [this](bool active) { updateAnimationState(active); });
    }
}

void ZMStepDriver::start()
{
    m_running = true;
    if (m_scheduler && m_scheduler->isActive())
        runTimer();
}

void ZMStepDriver::pause()
{
    m_running = false;
    pauseTimer();
}

void ZMStepDriver::resume()
{
    start();
}

void ZMStepDriver::scheduleUpdates(int elapsedMilliseconds)
{
    if (!m_scheduler)
        return;
    // Both passes take the tick's own time, so that the game runs at one speed
    // whatever the display's frame rate.
    const double elapsed = elapsedMilliseconds * 0.001;
    m_scheduler->scheduleUpdates(elapsed);
    m_scheduler->scheduleUpdates(elapsed);
}

void ZMStepDriver::updateAnimationState(bool active)
{
    if (!m_running)
        return;
    if (active)
        runTimer();
    else
        pauseTimer();
}

bool ZMStepDriver::isRunning() const
{
    return m_running;
}

QAbstractAnimation::State ZMStepDriver::timerState() const
{
    return m_timer.state();
}

// Started the first time, resumed afterwards: once run, the timer is never stopped.
void ZMStepDriver::runTimer()
{
    if (m_timer.state() == QAbstractAnimation::Stopped)
        m_timer.start();
    else if (m_timer.state() == QAbstractAnimation::Paused)
        m_timer.resume();
}

void ZMStepDriver::pauseTimer()
{
    if (m_timer.state() == QAbstractAnimation::Running)
        m_timer.pause();
}

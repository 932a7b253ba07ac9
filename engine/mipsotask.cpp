/*
 * Feeds the time of each update pass to one schedulable object, capped at 0.1 s per pass. The step
 * goes either straight to the object or, in the Accumulated method, out of an accumulator in whole
 * steps of the update rate. Pausing, a null object and detach() all stop runs, and a task without
 * an object stays paused whatever setPaused is given.
 */
#include "engine/mipsotask.h"

#include "engine/ischedulable.h"
#include "engine/mipsoscheduler.h"

#include <QDebug>

#include <algorithm>

namespace {
// Caps the time one pass hands on, so a long stall does not become one huge step: dt 0.5 passes on
// 0.1.
constexpr double MaximumStep = 0.1;
}

MipsoTask::MipsoTask(QObject* parent, ISchedulable* schedulable, double updateRate)
    : QObject(parent)
    , m_updateRate(updateRate)
    , m_schedulable(schedulable)
{
    if (!m_schedulable) {
        qWarning("SchedulableTask: WARNING: No schedulable found, task will not run!");
        m_paused = true;
    }
}

void MipsoTask::run(double dt)
{
    if (m_paused || !m_schedulable)
        return;
    const double step = std::min(dt, MaximumStep);
    if (m_schedulingMethod == MipsoScheduler::Accumulated)
        runAccumulated(step);
    else
        m_schedulable->scheduledUpdate(step);
}

void MipsoTask::runAccumulated(double dt)
{
    // A rate of zero or less would never use up the accumulator: such an object
    // gets the step directly, as with the default method.
    if (!(m_updateRate > 0.0)) {
        m_schedulable->scheduledUpdate(dt);
        return;
    }
    m_accumulatedTime += dt;
    // With rate 0.05 and 0.12 accumulated, two updates of 0.05 run and 0.02 waits; the test is
    // strict, so exactly 0.05 waits one more pass. The object check ends the loop once an update
    // has called detach().
    while (m_accumulatedTime > m_updateRate && m_schedulable) {
        m_accumulatedTime -= m_updateRate;
        m_schedulable->scheduledUpdate(m_updateRate);
    }
}

bool MipsoTask::isPaused() const
{
    return m_paused;
}

void MipsoTask::setPaused(bool paused)
{
    // A task without an object cannot be unpaused.
    m_paused = paused || !m_schedulable;
}

double MipsoTask::updateRate() const
{
    return m_updateRate;
}

void MipsoTask::setUpdateRate(double updateRate)
{
    m_updateRate = updateRate;
}

int MipsoTask::schedulingMethod() const
{
    return m_schedulingMethod;
}

void MipsoTask::setSchedulingMethod(int method)
{
    m_schedulingMethod = method;
}

double MipsoTask::accumulatedTime() const
{
    return m_accumulatedTime;
}

void MipsoTask::detach()
{
    m_schedulable = nullptr;
    m_paused = true;
}

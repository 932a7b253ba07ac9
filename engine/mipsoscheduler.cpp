/*
 * Keeps one MipsoTask per scheduled object in a map and runs the tasks on each pass. schedule
 * creates a task with the current scheduling method, unschedule detaches the task and defers its
 * deletion, and the per-object setters look up the task through taskOf. isActiveChanged fires when
 * the first entry is added and when the last one is removed. A pass iterates a copy of the map, so
 * updates may schedule or unschedule objects while it runs.
 */
#include "engine/mipsoscheduler.h"

#include "engine/mipsotask.h"

#include <QDebug>

MipsoScheduler::MipsoScheduler(QObject* parent)
    : QObject(parent)
{
}

MipsoScheduler::~MipsoScheduler() = default;

void MipsoScheduler::schedule(ISchedulable* schedulable, double updateRate)
{
    if (!schedulable) {
        qWarning("WARNING: No schedulable element found! Schedulable element not added!");
        return;
    }
    if (m_entries.contains(schedulable)) {
        qWarning("WARNING: Schedulable element already sheduling! Schedulable element not added!");
        return;
    }
    // Emitted before the insert, so a directly connected slot still sees isActive() as false.
    if (m_entries.isEmpty())
        emit isActiveChanged(true);
    // A new task takes the scheduler's current method; later changes reach it through
    // setSchedulingMethod.
    auto* task = new MipsoTask(this, schedulable, updateRate);
    task->setSchedulingMethod(m_schedulingMethod);
    m_entries.insert(schedulable, task);
}

void MipsoScheduler::unschedule(ISchedulable* schedulable)
{
    if (m_entries.isEmpty())
        return;
    if (!schedulable) {
        qWarning("WARNING: No shedulable element found! Schedulable element not removed!");
        return;
    }
    const auto entry = m_entries.constFind(schedulable);
    if (entry == m_entries.cend()) {
        qWarning("WARNING: Schedulable element not found! Schedulable element not removed!");
        return;
    }
    MipsoTask* task = entry.value();
    // Emitted before the removal, so a directly connected slot still sees isActive() as true.
    if (m_entries.size() == 1)
        emit isActiveChanged(false);
    m_entries.remove(schedulable);
    // A running pass may still hold the task in its snapshot, and the object may
    // be going away: the detached task never calls it again.
    task->detach();
    // Deletion waits until control returns to the event loop, which is after any pass holding the
    // task has finished.
    task->deleteLater();
}

bool MipsoScheduler::isScheduled(ISchedulable* schedulable)
{
    return schedulable && m_entries.contains(schedulable);
}

void MipsoScheduler::setUpdateRate(ISchedulable* schedulable, double updateRate)
{
    if (MipsoTask* task = taskOf(schedulable, "WARNING: No shedulable element found! UpdateRate of Schedulable element not removed!"))
        task->setUpdateRate(updateRate);
}

void MipsoScheduler::setPauseState(ISchedulable* schedulable, bool paused)
{
    if (MipsoTask* task = taskOf(schedulable, "WARNING: No shedulable element found! Pause state of Schedulable element not changed!"))
        task->setPaused(paused);
}

// The object's task; null, with the warning when anything is scheduled at all,
// for an object without an entry.
MipsoTask* MipsoScheduler::taskOf(ISchedulable* schedulable, const char* missingWarning) const
{
    if (m_entries.isEmpty())
        return nullptr;
    // value() yields null for a missing key, including a null schedulable, which schedule never
    // inserts.
    MipsoTask* task = m_entries.value(schedulable);
    if (!task)
        qWarning("%s", missingWarning);
    return task;
}

void MipsoScheduler::scheduleUpdates(double dt)
{
    if (m_entries.isEmpty())
        return;
    const QMap<ISchedulable*, MipsoTask*> snapshot = m_entries;
    for (MipsoTask* task : snapshot) {
        // A task unscheduled earlier in this same pass is still visited here; paused tasks are
        // skipped, and the dt of this pass is not passed to them later from here.
        if (!task->isPaused())
            task->run(dt);
    }
}

bool MipsoScheduler::isActive() const
{
    return !m_entries.isEmpty();
}

int MipsoScheduler::schedulingMethod() const
{
    return m_schedulingMethod;
}

void MipsoScheduler::setSchedulingMethod(int method)
{
    // Setting the same method again emits nothing and leaves the tasks untouched.
    if (m_schedulingMethod == method)
        return;
    m_schedulingMethod = method;
    emit schedulingMethodChanged();
    // std::as_const stops the loop from detaching the shared map.
    for (MipsoTask* task : std::as_const(m_entries))
        task->setSchedulingMethod(method);
}

#pragma once

#include <QObject>

class ISchedulable;

// The scheduler's entry for one registered object: decides how the time of an
// update pass reaches the object, either as one direct update or in fixed steps
// of the update rate taken from an accumulator.
class MipsoTask : public QObject
{
    Q_OBJECT

public:
    MipsoTask(QObject* parent, ISchedulable* schedulable, double updateRate);

    void run(double dt);

    bool isPaused() const;
    void setPaused(bool paused);

    double updateRate() const;
    void setUpdateRate(double updateRate);

    int schedulingMethod() const;
    void setSchedulingMethod(int method);

    double accumulatedTime() const;

    // Cuts the task off its object for good: it never runs again. Used when the
    // entry is removed while an update pass may still hold the task.
    void detach();

private:
    void runAccumulated(double dt);

    double m_accumulatedTime = 0.0;
    double m_updateRate = 0.0;
    bool m_paused = false;
    ISchedulable* m_schedulable = nullptr;
    int m_schedulingMethod = 0;
};

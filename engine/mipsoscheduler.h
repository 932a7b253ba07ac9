#pragma once

#include <QMap>
#include <QObject>

class ISchedulable;
class MipsoTask;

// The game loop's one scheduler: keeps a task per registered object and, on
// every pass, updates each object that is not paused. The application object
// creates it and publishes it as "mipsoScheduler"; the step driver runs the passes.
class MipsoScheduler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int schedulingMethod READ schedulingMethod WRITE setSchedulingMethod NOTIFY schedulingMethodChanged)

public:
    enum SchedulingMethod {
        Accumulated = 0,
        None = 1
    };
    Q_ENUM(SchedulingMethod)

    explicit MipsoScheduler(QObject* parent);
    ~MipsoScheduler() override;

    void schedule(ISchedulable* schedulable, double updateRate);
    void unschedule(ISchedulable* schedulable);
    bool isScheduled(ISchedulable* schedulable);
    void setUpdateRate(ISchedulable* schedulable, double updateRate);
    void setPauseState(ISchedulable* schedulable, bool paused);

    // One update pass; dt in seconds.
    void scheduleUpdates(double dt);

    bool isActive() const;

    int schedulingMethod() const;
    void setSchedulingMethod(int method);

signals:
    void schedulingMethodChanged();
    void isActiveChanged(bool active);

private:
    MipsoTask* taskOf(ISchedulable* schedulable, const char* missingWarning) const;

    // Implicitly shared: a pass iterates its own reference, so changes made
    // during the pass go to a fresh copy and count from the next pass on.
    QMap<ISchedulable*, MipsoTask*> m_entries;
    int m_schedulingMethod = None;
};

#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QObject>

// A clock for Qt's animations that moves only when a test says so: once installed,
// property animations, QML timers and the game loop advance by exactly the
// milliseconds given to advance(), however long the test itself takes.
class AnimationClock : public QObject
{
    Q_OBJECT

public:
    // Takes over the application's animation timing; stays until the process ends.
    Q_INVOKABLE void install();
    // Starts the animations started since the last call, then moves the clock on by
    // `milliseconds` in one tick.
    Q_INVOKABLE void advance(int milliseconds);

private:
    class Driver : public QAnimationDriver
    {
    public:
        void step(int milliseconds);
        qint64 elapsed() const override;

    private:
        qint64 m_elapsed = 0;
    };

    // An endless animation that keeps the driver running. Without one, Qt stops the
    // driver whenever only QML timers run and wakes them with a real timer instead,
    // and real time passes into the first tick after every restart.
    class KeepRunning : public QAbstractAnimation
    {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    Driver m_driver;
    KeepRunning m_keepRunning;
    bool m_installed = false;
};

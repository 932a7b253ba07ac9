#pragma once

#include <QObject>
#include <QTime>

#include <functional>

// A counter that steps through a fixed number of states in a circle at a rate
// of states per second, forwards or in reverse, for a limited or unlimited
// number of loops. It reads the clock itself whenever its owner calls
// updateState() (once per rendered frame), so it needs no timer.
class CircularStateMachine : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QTime()>;

    // The clock defaults to the current time of day; tests give their own.
    explicit CircularStateMachine(Clock clock = {});

    int getNumStates() const { return m_numStates; }
    float getStateRate() const { return m_stateRate; }
    int getLoops() const { return m_loops; }
    bool getRunning() const { return m_running; }
    bool getPaused() const { return m_paused; }
    bool getReverse() const { return m_reverse; }
    int getCurrentState() const { return m_currentState; }
    int getNextState() const;
    // The fraction of the current state's period that has passed, 0 to 1.
    float getCurrentProgress() const;

    void setNumStates(int numStates);
    void setStateRate(float stateRate);
    void setLoops(int loops);
    void setRunning(bool running);
    void setPaused(bool paused);
    void setReverse(bool reverse);
    // Only while paused, and only to one of the states.
    void setCurrentState(int state);

    void start();
    void restart();
    void stop();
    void pause();
    void resume();
    // One step by hand, while paused and running.
    void advance();

    void updateState();
    void advanceInternal(int steps);

signals:
    void numStatesChanged();
    void stateRateChanged();
    void loopsChanged();
    void runningChanged();
    void pausedChanged();
    void reverseChanged();
    void currentStateChanged();
    void loopFinished();

private:
    Clock m_clock;
    int m_numStates = 0;
    float m_stateRate = 0;
    int m_loops = -1;
    bool m_running = true;
    bool m_paused = false;
    bool m_reverse = false;
    int m_currentState = 0;
    QTime m_lastUpdateTime;
    float m_timeInState = 0;
};

/*
 * Steps a state counter around a circle as time passes. Each updateState() reads the injected
 * clock, turns the elapsed time into whole periods of 1/stateRate, and hands those steps to
 * advanceInternal(). advanceInternal() wraps the state, counts completed loops against the loop
 * budget and stops the machine when the budget runs out. Setters drop invalid or unchanged values
 * without emitting a signal.
 */
#include "engine/circularstatemachine.h"

#include <cmath>
#include <cstdlib>

namespace {

// Maps a negative a into [0, n): a = -1 with n = 4 gives 3. With n = 0 it gives 0 instead of
// dividing by zero.
int nonNegativeRemainder(int a, int n)
{
    if (n == 0)
        return 0;
    return ((a % n) + n) % n;
}

} // namespace

// m_clock is declared before m_lastUpdateTime, so it is already set when the initializer calls it.
CircularStateMachine::CircularStateMachine(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&QTime::currentTime))
    , m_lastUpdateTime(m_clock())
{
}

int CircularStateMachine::getNextState() const
{
    return nonNegativeRemainder(m_reverse ? m_currentState - 1 : m_currentState + 1, m_numStates);
}

float CircularStateMachine::getCurrentProgress() const
{
    if (m_stateRate == 0.0f)
        return 0.0f;
    // At a rate of 4 states per second, 0.1 s in a state gives a progress of 0.4.
    const float progress = m_timeInState * m_stateRate;
    return progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
}

void CircularStateMachine::setNumStates(int numStates)
{
    if (numStates < 0 || numStates == m_numStates)
        return;
    m_numStates = numStates;
    emit numStatesChanged();
}

void CircularStateMachine::setStateRate(float stateRate)
{
    if (stateRate < 0.0f || stateRate == m_stateRate)
        return;
    m_stateRate = stateRate;
    emit stateRateChanged();
}

void CircularStateMachine::setLoops(int loops)
{
    if (loops < -1 || loops == m_loops)
        return;
    m_loops = loops;
    emit loopsChanged();
}

void CircularStateMachine::setRunning(bool running)
{
    // Even when already running, this restarts the measurement, so the time before the call is
    // dropped.
    if (running)
        m_lastUpdateTime = m_clock();
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}

void CircularStateMachine::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

void CircularStateMachine::setReverse(bool reverse)
{
    if (reverse == m_reverse)
        return;
    m_reverse = reverse;
    emit reverseChanged();
}

void CircularStateMachine::setCurrentState(int state)
{
    if (!m_paused || state < 0 || state >= m_numStates || state == m_currentState)
        return;
    m_currentState = state;
    emit currentStateChanged();
}

void CircularStateMachine::start()
{
    if (m_currentState != 0) {
        m_currentState = 0;
        emit currentStateChanged();
    }
    // Resets position and timing only; the loop count and the paused flag stay as they are.
    m_lastUpdateTime = m_clock();
    m_timeInState = 0;
    if (!m_running) {
        m_running = true;
        emit runningChanged();
    }
}

void CircularStateMachine::restart() { start(); }

void CircularStateMachine::stop() { setRunning(false); }

void CircularStateMachine::pause() { setPaused(true); }

void CircularStateMachine::resume() { setPaused(false); }

void CircularStateMachine::advance()
{
    if (m_paused && m_running)
        advanceInternal(1);
}

void CircularStateMachine::updateState()
{
    const QTime now = m_clock();
    const int elapsed = m_lastUpdateTime.msecsTo(now);
    // The timestamp moves on even while stopped or paused, so the time spent that way is not
    // counted when running resumes.
    m_lastUpdateTime = now;
    if (m_stateRate == 0.0f || !m_running || m_paused)
        return;

    float dt = float(elapsed) / 1000.0f;
    // A long gap (not rendered, in the background) counts as one second.
    if (dt > 5.0f)
        dt = 1.0f;
    const float t = m_timeInState + dt;
    const float period = 1.0f / m_stateRate;
    const float steps = std::floor(t / period);
    // At a rate of 4 the period is 0.25 s. A remainder of 0.2 s plus dt 0.1 s gives t 0.3: one
    // step, with 0.05 s carried over.
    m_timeInState = t - period * steps;
    if (steps >= 1.0f)
        advanceInternal(int(steps));
}

void CircularStateMachine::advanceInternal(int steps)
{
    // With no states, every call emits one loopFinished, whatever the step count.
    if (m_numStates == 0) {
        emit loopFinished();
        return;
    }
    const int reached = m_reverse ? m_currentState - steps : m_currentState + steps;
    // Each wrap from state 0 to the last state in reverse completes a loop as well.
    const int completed = reached < 0 ? (-reached - 1) / m_numStates + 1 : reached / m_numStates;
    const int state = nonNegativeRemainder(reached, m_numStates);

    if (completed > 0) {
        // A loop count of -1 is unlimited. Otherwise the count drops by the loops completed,
        // stopping at 0, where running ends.
        if (m_loops != -1) {
            int remaining = m_loops - completed;
            if (remaining <= 0) {
                remaining = 0;
                if (m_running) {
                    m_running = false;
                    emit runningChanged();
                }
            }
            if (remaining != m_loops) {
                m_loops = remaining;
                emit loopsChanged();
            }
        }
        // Emitted once per completed loop, after the loop count and running are updated and before
        // the state changes.
        for (int i = 0; i < completed; ++i)
            emit loopFinished();
    }
    if (state != m_currentState) {
        m_currentState = state;
        emit currentStateChanged();
    }
}

#include "animationclock.h"

#include <QCoreApplication>

void AnimationClock::Driver::step(int milliseconds)
{
    m_elapsed += milliseconds;
    advance();
}

qint64 AnimationClock::Driver::elapsed() const
{
    return m_elapsed;
}

void AnimationClock::install()
{
    if (m_installed)
        return;
    m_driver.install();
    m_keepRunning.start();
    m_installed = true;
}

void AnimationClock::advance(int milliseconds)
{
    // Animations join the running ones through a queued call, and their timer joins
    // the clock through a second one.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_driver.step(milliseconds);
}

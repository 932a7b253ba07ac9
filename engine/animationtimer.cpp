#include "engine/animationtimer.h"

#include <utility>

AnimationTimer::AnimationTimer(Callback callback, QObject* parent)
    : QAbstractAnimation(parent)
    , m_callback(std::move(callback))
{
}

int AnimationTimer::duration() const
{
    return 1000;
}

void AnimationTimer::updateCurrentTime(int currentTime)
{
    if (currentTime == 0)
        return;
    m_callback(currentTime);
    // Back to 0, so that the next tick again delivers the time since this one.
    setCurrentTime(0);
}

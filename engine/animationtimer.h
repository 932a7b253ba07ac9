#pragma once

#include <QAbstractAnimation>

#include <functional>

// An endless animation used as a frame clock: every tick of Qt's animation
// driver reports the milliseconds since the previous tick to a callback.
class AnimationTimer : public QAbstractAnimation
{
public:
    using Callback = std::function<void(int)>;

    explicit AnimationTimer(Callback callback, QObject* parent = nullptr);

    int duration() const override;

protected:
    void updateCurrentTime(int currentTime) override;

private:
    Callback m_callback;
};

#pragma once

// An object that the game loop updates with a time step. Implementers register
// with the application's MipsoScheduler while they run and unregister in their
// destructor; the scheduler never owns them.
class ISchedulable
{
public:
    virtual ~ISchedulable() = default;

    // dt in seconds.
    virtual void scheduledUpdate(double dt) = 0;
};

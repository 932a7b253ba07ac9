// The application object's game loop, which belongs to the engine layer.
#include "engine/mipsoscheduler.h"
#include "engine/zmstepdriver.h"
#include "runtime/daxumapplication.h"

#include <QVariant>

// The scheduler is parented to the application and published to QML as "mipsoScheduler".
void DaxumApplication::createScheduler()
{
    m_scheduler = new MipsoScheduler(this);
    setContextProperty(QStringLiteral("mipsoScheduler"), QVariant::fromValue<QObject*>(m_scheduler));
}

void DaxumApplication::createStepDriver()
{
    // Must run after createScheduler, because m_scheduler becomes the driver's parent.
    m_stepDriver = new ZMStepDriver(m_scheduler);
    setContextProperty(QStringLiteral("stepDriver"), QVariant::fromValue<QObject*>(m_stepDriver));
}

void DaxumApplication::startStepDriver()
{
    // Does nothing until createStepDriver has run.
    if (m_stepDriver)
        m_stepDriver->start();
}

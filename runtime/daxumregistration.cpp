// The one place where the SDK's native types reach QML. Every native type is
// registered here, grouped by the part of the SDK that provides it, in the order
// the engine must see them (later registrations of a name win).
#include "daxumapplication.h"

#include "fpsmeterbaseitem.h"
#include "mipsoscheduler.h"

#include <QQmlEngine>

void DaxumApplication::registerTypes(const char* uri)
{
    // Game loop: the scheduler exists once per application and is reached
    // through the context property "mipsoScheduler".
    qmlRegisterUncreatableType<MipsoScheduler>("Daxum", 4, 0, "MipsoScheduler",
        QStringLiteral("Creation of MipsoScheduler is not allowed, this is set by the system and only exists once in the application."));

    // Types of the "Mipso" 4.0 module.
    qmlRegisterType<FpsMeterBaseItem>(uri, 4, 0, "FpsMeterBase");

    // Game-engine items.
    qmlRegisterType<FpsMeterBaseItem>("Daxum", 4, 0, "FpsMeterBase");
}

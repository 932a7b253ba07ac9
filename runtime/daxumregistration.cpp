// The one place where the SDK's native types reach QML. Every native type is
// registered here, grouped by the part of the SDK that provides it, in the order
// the engine must see them (later registrations of a name win).
#include "daxumapplication.h"

#include <QQmlEngine>

void DaxumApplication::registerTypes(const char* uri)
{
    Q_UNUSED(uri)
}

// Where every layer's native types reach QML, in the order the engine must see
// them: later registrations of a name win (the physics types' `Profile` over the
// social-network profile of the plug-ins). The one file that knows all layers.
#include "engine/engineregistration.h"
#include "models/modelsregistration.h"
#include "plugins/pluginsregistration.h"
#include "runtime/daxumapplication.h"

void DaxumApplication::registerTypes(const char* uri)
{
    registerRuntimeTypes(uri);
    registerEngineTypes(uri);
    registerPluginTypes(uri);
    registerModelTypes();
    registerPhysicsTypes(uri);
}

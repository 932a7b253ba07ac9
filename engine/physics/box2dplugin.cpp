/*
 * Registers every physics QML type under a given module URI and version. The fixture, joint and
 * contact types, and the profile type for most URIs, cannot be created from QML. The Box2D
 * singleton is one process-wide object under C++ ownership, and its defaultWorld property forwards
 * to Box2DWorld's static default world.
 */
#include "engine/physics/box2dplugin.h"

#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dbox.h"
#include "engine/physics/box2dchain.h"
#include "engine/physics/box2dcircle.h"
#include "engine/physics/box2dcontact.h"
#include "engine/physics/box2ddebugdraw.h"
#include "engine/physics/box2ddistancejoint.h"
#include "engine/physics/box2dedge.h"
#include "engine/physics/box2dfrictionjoint.h"
#include "engine/physics/box2dgearjoint.h"
#include "engine/physics/box2dmotorjoint.h"
#include "engine/physics/box2dmousejoint.h"
#include "engine/physics/box2dpolygon.h"
#include "engine/physics/box2dprismaticjoint.h"
#include "engine/physics/box2dprofile.h"
#include "engine/physics/box2dpulleyjoint.h"
#include "engine/physics/box2draycast.h"
#include "engine/physics/box2drevolutejoint.h"
#include "engine/physics/box2dropejoint.h"
#include "engine/physics/box2dweldjoint.h"
#include "engine/physics/box2dwheeljoint.h"
#include "engine/physics/box2dworld.h"

#include <QQmlEngine>

Box2DStatic* Box2DStatic::instance()
{
    // One object for the whole process, never handed over to an engine.
    static Box2DStatic* const singleton = [] {
        // Created on the first call; the language runs this static initializer once, even if first
        // calls come at the same time.
        auto* object = new Box2DStatic;
        // Without C++ ownership, a QML engine could delete the object returned by the singleton
        // callback and leave the static pointer dangling for other engines.
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }();
    return singleton;
}

Box2DWorld* Box2DStatic::defaultWorld() const
{
    return Box2DWorld::defaultWorld();
}

void Box2DStatic::setDefaultWorld(Box2DWorld* currentWorld)
{
    Box2DWorld::setDefaultWorld(currentWorld);
}

void Box2DPlugin::registerTypes(const char* uri)
{
    // Without a version, the types are registered as 2.0.
    registerTypes(uri, 2, 0);
}

void Box2DPlugin::registerTypes(const char* uri, int major, int minor)
{
    qmlRegisterType<Box2DWorld>(uri, major, minor, "World");
    // "Daxum" 4.0 has a social `Profile` of its own; the step timings are read
    // through a world's `profile` and keep the name only in the physics module.
    if (qstrcmp(uri, "Daxum") != 0)
        qmlRegisterUncreatableType<Box2DProfile>(uri, major, minor, "Profile", QStringLiteral("Property group of World"));
    qmlRegisterType<Box2DBody>(uri, major, minor, "Body");
    qmlRegisterUncreatableType<Box2DFixture>(uri, major, minor, "Fixture",
                                             QStringLiteral("Base type for Box, Circle etc."));
    qmlRegisterType<Box2DBox>(uri, major, minor, "Box");
    qmlRegisterType<Box2DCircle>(uri, major, minor, "Circle");
    qmlRegisterType<Box2DPolygon>(uri, major, minor, "Polygon");
    qmlRegisterType<Box2DChain>(uri, major, minor, "Chain");
    qmlRegisterType<Box2DEdge>(uri, major, minor, "Edge");
    qmlRegisterType<Box2DDebugDraw>(uri, major, minor, "DebugDraw");
    qmlRegisterUncreatableType<Box2DJoint>(uri, major, minor, "Joint",
                                           QStringLiteral("Base type for DistanceJoint, RevoluteJoint etc."));
    qmlRegisterType<Box2DDistanceJoint>(uri, major, minor, "DistanceJoint");
    qmlRegisterType<Box2DPrismaticJoint>(uri, major, minor, "PrismaticJoint");
    qmlRegisterType<Box2DRevoluteJoint>(uri, major, minor, "RevoluteJoint");
    qmlRegisterType<Box2DMotorJoint>(uri, major, minor, "MotorJoint");
    qmlRegisterType<Box2DWeldJoint>(uri, major, minor, "WeldJoint");
    qmlRegisterType<Box2DPulleyJoint>(uri, major, minor, "PulleyJoint");
    qmlRegisterType<Box2DFrictionJoint>(uri, major, minor, "FrictionJoint");
    qmlRegisterType<Box2DWheelJoint>(uri, major, minor, "WheelJoint");
    qmlRegisterType<Box2DMouseJoint>(uri, major, minor, "MouseJoint");
    qmlRegisterType<Box2DGearJoint>(uri, major, minor, "GearJoint");
    qmlRegisterType<Box2DRopeJoint>(uri, major, minor, "RopeJoint");
    qmlRegisterType<Box2DRayCast>(uri, major, minor, "RayCast");
    qmlRegisterUncreatableType<Box2DContact>(uri, major, minor, "Contact", QStringLiteral("Contact class"));
    // Every engine gets the same instance from this callback, so a defaultWorld set in one engine
    // is seen by all.
    qmlRegisterSingletonType<Box2DStatic>(uri, major, minor, "Box2D",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return Box2DStatic::instance(); });
}

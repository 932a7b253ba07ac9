#pragma once

#include <QObject>
#include <QQmlExtensionPlugin>

class Box2DWorld;

// The singleton `Box2D`: one object for every engine and module, through which
// QML reads and sets the world that new bodies and debug views attach to.
class Box2DStatic : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dworld.h")
    Q_PROPERTY(Box2DWorld* defaultWorld READ defaultWorld WRITE setDefaultWorld)

public:
    static Box2DStatic* instance();

    Box2DWorld* defaultWorld() const;

public slots:
    void setDefaultWorld(Box2DWorld* currentWorld);

private:
    Box2DStatic() = default;
};

// Registers the physics types under a module URI and version; the application
// object uses it directly, it is not loaded as a plug-in library.
class Box2DPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT

public:
    void registerTypes(const char* uri) override;
    void registerTypes(const char* uri, int major, int minor);
};

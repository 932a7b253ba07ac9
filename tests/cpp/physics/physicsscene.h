#pragma once

// A QML engine for the physics tests: the physics types registered as the
// application registers them, a scheduler published as "mipsoScheduler" (or
// none), and a document built from QML text.
#include "engine/mipsoscheduler.h"
#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dfixture.h"
#include "engine/physics/box2dplugin.h"
#include "engine/physics/box2dworld.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

inline void registerPhysicsTypes()
{
    static const bool registered = [] {
        Box2DPlugin plugin;
        plugin.registerTypes("Mipso");
        plugin.registerTypes("Daxum", 4, 0);
        return true;
    }();
    Q_UNUSED(registered);
}

struct PhysicsScene
{
    explicit PhysicsScene(const QByteArray& body, bool publishScheduler = true)
    {
        registerPhysicsTypes();
        if (publishScheduler)
            engine.rootContext()->setContextProperty(QStringLiteral("mipsoScheduler"), &scheduler);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Mipso 2.0\n" + body, QUrl());
        root.reset(component.create());
        if (!root)
            qWarning() << component.errors();
    }

    template<typename T = QObject>
    T* find(const char* name) const
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    Box2DWorld* world() const
    {
        auto* world = qobject_cast<Box2DWorld*>(root.get());
        return world ? world : root->findChild<Box2DWorld*>();
    }

    // `count` steps of `dt` seconds.
    void step(int count, float dt = 1.0f / 60.0f) const
    {
        for (int i = 0; i < count; ++i)
            world()->step(dt);
    }

    MipsoScheduler scheduler { nullptr };
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

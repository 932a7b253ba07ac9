// 100 and 1,000 dynamic boxes falling onto a ground: time per step of a QML
// World whose Bodies and Boxes write Qt Quick items, against the same scene
// stepped by the bare library; the median of rounds that each build both scenes
// afresh, one after the other, so that a busy machine weighs on both alike. Then
// the debug view's node tree rebuilt for 100 bodies, against the library drawing
// into a painter that draws nothing.
#include "benchsupport.h"
#include "engine/physics/box2ddebugdraw.h"
#include "engine/physics/box2dplugin.h"
#include "engine/physics/box2dworld.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGNode>

#include <box2d/box2d.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Steps = 300;
constexpr int Rounds = 7;
constexpr float Dt = 1.0f / 60;
constexpr int Columns = 50;

QPointF boxPosition(int index)
{
    return QPointF(10 + (index % Columns) * 24, 400 - (index / Columns) * 24);
}

QByteArray document(int count)
{
    return "import QtQuick\nimport Mipso 2.0\nWorld {\n"
           "Item { y: 460; width: 1300; height: 20; Body { Box { width: 1300; height: 20 } } }\n"
           "Repeater { model: " + QByteArray::number(count) + "\n"
           "Item { x: 10 + (index % 50) * 24; y: 400 - Math.floor(index / 50) * 24; width: 20; height: 20\n"
           "Body { bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1; friction: 0.3 } } } }\n}";
}

std::unique_ptr<QObject> scene(QQmlEngine& engine, int count)
{
    QQmlComponent component(&engine);
    component.setData(document(count), QUrl());
    return std::unique_ptr<QObject>(component.create());
}

// Processor time of this thread in milliseconds: unlike the wall clock, it does
// not count the time the thread waits for a processor on a busy machine.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template<typename Step>
double millisecondsPerStep(const Step& step)
{
    for (int i = 0; i < 10; ++i)
        step();
    const double start = threadMilliseconds();
    for (int i = 0; i < Steps; ++i)
        step();
    return (threadMilliseconds() - start) / Steps;
}

// The same scene in the library alone, in metres at 32 px per metre.
double bareStep(int count)
{
    b2World world(b2Vec2(0, -10));
    b2BodyDef groundDef;
    groundDef.position.Set(650.0f / 32, -470.0f / 32);
    b2PolygonShape ground;
    ground.SetAsBox(650.0f / 32, 10.0f / 32);
    world.CreateBody(&groundDef)->CreateFixture(&ground, 0);
    b2PolygonShape box;
    box.SetAsBox(10.0f / 32, 10.0f / 32);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1024;
    fixture.friction = 0.3f;
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const QPointF p = boxPosition(i);
        def.position.Set(float((p.x() + 10) / 32), float(-(p.y() + 10) / 32));
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    return millisecondsPerStep([&world] { world.Step(Dt, 8, 3); });
}

class NoDraw : public b2Draw
{
public:
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
    void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override {}
    void DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) override {}
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}
};

class PaintedDebugDraw : public Box2DDebugDraw
{
public:
    QSGNode* paint() { return updatePaintNode(nullptr, nullptr); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Box2DPlugin().registerTypes("Mipso");

    for (int count : { 100, 1000 }) {
        QQmlEngine engine;
        std::vector<double> layerRounds;
        std::vector<double> bareRounds;
        for (int round = 0; round < Rounds; ++round) {
            const std::unique_ptr<QObject> root = scene(engine, count);
            auto* world = qobject_cast<Box2DWorld*>(root.get());
            layerRounds.push_back(millisecondsPerStep([world] { world->step(Dt); }));
            bareRounds.push_back(bareStep(count));
        }
        const double layer = bench::median(layerRounds);
        const double bare = bench::median(bareRounds);
        // The aim is for a large world, where the layer's share of a step shows.
        bench::printRatioRow(QStringLiteral("%1 falling boxes, ms per step").arg(count), layer, bare, 4,
                             count == 1000 ? 1.2 : 0);

        if (count != 100)
            continue;
        const std::unique_ptr<QObject> root = scene(engine, count);
        auto* world = qobject_cast<Box2DWorld*>(root.get());
        PaintedDebugDraw view;
        view.setWorld(world);
        const double rebuild = millisecondsPerStep([&view] { delete view.paint(); });
        NoDraw nothing;
        nothing.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit
                         | b2Draw::e_centerOfMassBit);
        world->world().SetDebugDraw(&nothing);
        const double draw = millisecondsPerStep([world] { world->world().DebugDraw(); });
        world->world().SetDebugDraw(nullptr);
        bench::printRatioRow(QStringLiteral("debug view of %1 bodies, ms per rebuild").arg(count), rebuild, draw, 4);
    }
    return 0;
}

// 50, 200 and 1,000 crates falling onto a ground in a window, as a game writes them
// (entities with a box collider in a physics world, each showing a frame of a sprite
// sheet through a texture-atlas sprite), against a bare Qt Quick program of the same
// scene: Images of the same frame, moved by the physics library stepped directly.
// Both step their world by 1/60 s per rendered frame (swap interval 0): time per
// frame and its ratio. Run it in a real window (Xvfb with OpenGL).
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"
#include "engine/physics/box2dworld.h"
#include "spriteatlas.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
constexpr float Dt = 1.0f / 60;
constexpr int Columns = 40;
constexpr int Crate = 20;
constexpr int Pitch = 24;
constexpr int WindowWidth = Columns * Pitch + 40;
constexpr int WindowHeight = 720;
constexpr int GroundY = WindowHeight - 20;
constexpr float PixelsPerMeter = 32;

// Where crate `index` starts (its top-left corner), in rows from the ground up.
QPointF cratePosition(int index)
{
    return QPointF(20 + (index % Columns) * Pitch, GroundY - Pitch - (index / Columns) * Pitch);
}

const char* const CratePlace = "x: 20 + (index % 40) * 24; y: 700 - 24 - Math.floor(index / 40) * 24\n";

QByteArray gameDocument(int count, const QUrl& sheet)
{
    return "import QtQuick\nimport Daxum 4.0\nItem {\n"
           "EntityManager { id: entityManager; entityContainer: scene }\n"
           "Item { id: scene; width: " + QByteArray::number(WindowWidth) + "; height: "
        + QByteArray::number(WindowHeight) + "\n"
           "PhysicsWorld { id: world; objectName: \"world\"; running: false; gravity.y: 10 }\n"
           "Rectangle { y: " + QByteArray::number(GroundY) + "; width: parent.width; height: 20; color: \"gray\" }\n"
           "EntityBase { entityType: \"ground\"; y: " + QByteArray::number(GroundY)
        + "; width: parent.width; height: 20\n"
           "BoxCollider { bodyType: Body.Static } }\n"
           "Repeater { model: " + QByteArray::number(count) + "\n"
           "EntityBase { entityType: \"crate\"; width: " + QByteArray::number(Crate) + "; height: "
        + QByteArray::number(Crate) + "\n" + CratePlace
        + "BoxCollider { density: 1; friction: 0.3 }\n"
          "TexturePackerSpriteInternal { anchors.fill: parent; source: \"" + sheet.toEncoded()
        + "\"; frameNames: [\"f2\"] } } } } }";
}

QByteArray bareDocument(int count, const QUrl& sheetImage)
{
    return "import QtQuick\nItem {\n"
           "Rectangle { y: " + QByteArray::number(GroundY) + "; width: " + QByteArray::number(WindowWidth)
        + "; height: 20; color: \"gray\" }\n"
           "Repeater { model: " + QByteArray::number(count) + "\n"
           "Image { width: " + QByteArray::number(Crate) + "; height: " + QByteArray::number(Crate) + "\n"
        + CratePlace + "source: \"" + sheetImage.toEncoded() + "\"; sourceClipRect: Qt.rect(32, 0, 16, 16) } } }";
}

// The bare program's physics: the library's world with the same bodies, in metres.
class BareWorld
{
public:
    BareWorld(const std::vector<QQuickItem*>& crates)
        : m_world(b2Vec2(0, -10))
        , m_crates(crates)
    {
        b2BodyDef groundDef;
        groundDef.position.Set(WindowWidth / 2.0f / PixelsPerMeter, -(GroundY + 10.0f) / PixelsPerMeter);
        b2PolygonShape ground;
        ground.SetAsBox(WindowWidth / 2.0f / PixelsPerMeter, 10.0f / PixelsPerMeter);
        m_world.CreateBody(&groundDef)->CreateFixture(&ground, 0);
        b2PolygonShape box;
        box.SetAsBox(Crate / 2.0f / PixelsPerMeter, Crate / 2.0f / PixelsPerMeter);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = 0.3f;
        for (int i = 0; i < int(crates.size()); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const QPointF p = cratePosition(i);
            def.position.Set(float(p.x() + Crate / 2.0) / PixelsPerMeter, -float(p.y() + Crate / 2.0) / PixelsPerMeter);
            m_bodies.push_back(m_world.CreateBody(&def));
            m_bodies.back()->CreateFixture(&fixture);
        }
    }

    void step()
    {
        m_world.Step(Dt, 8, 3);
        for (size_t i = 0; i < m_bodies.size(); ++i) {
            const b2Vec2 p = m_bodies[i]->GetPosition();
            m_crates[i]->setPosition(QPointF(p.x * PixelsPerMeter - Crate / 2.0, -p.y * PixelsPerMeter - Crate / 2.0));
            m_crates[i]->setRotation(-qRadiansToDegrees(m_bodies[i]->GetAngle()));
        }
    }

private:
    b2World m_world;
    std::vector<QQuickItem*> m_crates;
    std::vector<b2Body*> m_bodies;
};

// Milliseconds per swapped frame of `root` in a window over MeasuredFrames after
// WarmUpFrames, calling `step` before each frame.
double timePerFrame(QQuickItem* root, const std::function<void()>& step)
{
    QQuickWindow window;
    window.resize(WindowWidth, WindowHeight);
    root->setParentItem(window.contentItem());
    const double result = bench::millisecondsPerFrame(window, WarmUpFrames, MeasuredFrames, 300000, step);
    root->setParentItem(nullptr);
    return result;
}

double gameFrame(QQmlEngine& engine, int count, const QUrl& sheet)
{
    const std::unique_ptr<QQuickItem> root = bench::createItemFromDocument(engine, gameDocument(count, sheet));
    auto* world = root ? root->findChild<Box2DWorld*>(QStringLiteral("world")) : nullptr;
    if (!world)
        return 0;
    return timePerFrame(root.get(), [world] { world->step(Dt); });
}

double bareFrame(int count, const QUrl& sheetImage)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> root = bench::createItemFromDocument(engine, bareDocument(count, sheetImage));
    if (!root)
        return 0;
    std::vector<QQuickItem*> crates;
    for (QQuickItem* child : root->childItems()) {
        if (child->inherits("QQuickImage"))
            crates.push_back(child);
    }
    BareWorld world(crates);
    return timePerFrame(root.get(), [&world] { world.step(); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::renderUnthrottled();
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QUrl sheet = SpriteAtlas::write(folder.path());
    const QUrl sheetImage = QUrl::fromLocalFile(folder.filePath(QStringLiteral("sheet.png")));

    // The bare program first: the SDK's application object changes how every window
    // of the process is driven.
    const std::vector<int> counts { 50, 200, 1000 };
    std::vector<double> bare;
    for (int count : counts)
        bare.push_back(bareFrame(count, sheetImage));
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);
    for (size_t i = 0; i < counts.size(); ++i) {
        const double game = gameFrame(engine, counts[i], sheet);
        bench::printRatioRow(QStringLiteral("%1 falling crates with atlas sprites, ms per frame").arg(counts[i]), game,
                             bare[i], 3);
    }
    return 0;
}

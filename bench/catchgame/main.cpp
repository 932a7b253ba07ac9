// The sample game's scene with 200 crates falling in a window, built from the game's own
// documents in the source tree (examples/catch/qml): Crate entities from a pooling
// EntityManager, with box colliders in a PhysicsWorld above the game's Ground. A crate
// that reaches the ground goes back to the pool, as in the game, and one from the pool
// falls from the top in its place. Against the same crate pictures (Crate.qml's atlas
// sprite) in plain items, each falling by a NumberAnimation on y, over a rectangle of
// ground. The world steps by 1/60 s before each rendered frame (swap interval 0) as the
// animations advance by one: time per frame, medians of rounds that alternate the two,
// and its ratio. Aim: 1.5x at most. Run it in a real window (Xvfb with OpenGL).
//
//   bench_catchgame [rounds, default 3]
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"
#include "engine/physics/box2dworld.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Crates = 200;
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
constexpr float Dt = 1.0f / 60;

// 32 columns of crates 30 px apart, rows 80 px apart from the top; the crates and the
// ground are as large as in the game (24 and 16 px).
const char* const Layout = R"(
    readonly property int crateSize: 24
    readonly property int groundHeight: 16
    function columnX(column) { return 20 + column * 30 }
    function startY(index) { return 20 + Math.floor(index / 32) * 80 }
    width: 1000
    height: 720
)";

QString catchFolder()
{
    return QStringLiteral(DAXUM_SOURCE_DIR "/examples/catch");
}

QByteArray gameDocument()
{
    const QByteArray folder = QUrl::fromLocalFile(catchFolder()).toEncoded();
    return "import QtQuick\nimport Daxum\nimport \"" + folder + "/qml\" as Catch\nItem {\nid: root\n" + Layout
        + "property int lost: 0\n"
          "property int respawned: 0\n"
          "property var watched: []\n"
          "function spawn(x, y) {\n"
          "    const crate = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(\n"
          "        \"" + folder + "/qml/Crate.qml\", { x: x, y: y, rotation: 0, width: crateSize, height: crateSize }))\n"
          "    if (watched.indexOf(crate) < 0) {\n"
          "        watched.push(crate)\n"
          "        crate.movedToPool.connect(() => ++lost)\n"
          "    }\n"
          "}\n"
          // A crate for each one lost, at the top of a column that changes each time.
          "function refill() {\n"
          "    for (; lost > 0; --lost)\n"
          "        spawn(columnX(respawned++ * 7 % 32), -crateSize)\n"
          "}\n"
          "EntityManager { id: entityManager; entityContainer: scene; poolingEnabled: true }\n"
          "Item {\n"
          "    id: scene\n"
          "    anchors.fill: parent\n"
          "    PhysicsWorld { objectName: \"world\"; running: false; gravity.y: 9.81 }\n"
          "    Catch.Ground { width: scene.width; height: root.groundHeight; y: scene.height - height }\n"
          "}\n"
          "Component.onCompleted: {\n"
          "    for (let i = 0; i < " + QByteArray::number(Crates) + "; ++i)\n"
          "        spawn(columnX(i % 32), startY(i))\n"
          "}\n}";
}

// Each crate falls from its start to the ground in the time a body takes under the
// game's gravity (9.81 m/s², 32 px per metre), again and again.
QByteArray plainDocument()
{
    const QByteArray atlas = QUrl::fromLocalFile(catchFolder() + QStringLiteral("/assets/atlas.json")).toEncoded();
    return "import QtQuick\nimport Daxum\nItem {\nid: root\n" + QByteArray(Layout)
        + "Rectangle { y: root.height - root.groundHeight; width: root.width; height: root.groundHeight; "
          "color: \"#5a8f3c\" }\n"
          "Repeater {\n"
          "    model: " + QByteArray::number(Crates) + "\n"
          "    Item {\n"
          "        x: root.columnX(index % 32)\n"
          "        width: root.crateSize\n"
          "        height: root.crateSize\n"
          "        TexturePackerAnimatedSprite { anchors.fill: parent; source: \"" + atlas + "\"; frameNames: [\"crate\"] }\n"
          "        NumberAnimation on y {\n"
          "            from: root.startY(index)\n"
          "            to: root.height - root.groundHeight - root.crateSize\n"
          "            duration: 1000 * Math.sqrt(2 * (to - from) / 32 / 9.81)\n"
          "            easing.type: Easing.InQuad\n"
          "            loops: Animation.Infinite\n"
          "        }\n"
          "    }\n"
          "}\n}";
}

// Milliseconds per swapped frame of `root` in a window, calling `step` before each frame.
double timePerFrame(QQuickItem* root, const std::function<void()>& step)
{
    QQuickWindow window;
    window.resize(int(root->width()), int(root->height()));
    root->setParentItem(window.contentItem());
    const double result = bench::millisecondsPerFrame(window, WarmUpFrames, MeasuredFrames, 300000, step);
    root->setParentItem(nullptr);
    return result;
}

// Frame time of the game's scene; `respawned` counts the crates that fell from the top
// again after reaching the ground.
double gameFrame(QQmlEngine& engine, int* respawned)
{
    const std::unique_ptr<QQuickItem> root = bench::createItemFromDocument(engine, gameDocument());
    auto* world = root ? root->findChild<Box2DWorld*>(QStringLiteral("world")) : nullptr;
    if (!world)
        return 0;
    QQuickItem* scene = root.get();
    const double result = timePerFrame(root.get(), [world, scene] {
        world->step(Dt);
        QMetaObject::invokeMethod(scene, "refill");
    });
    *respawned = root->property("respawned").toInt();
    return result;
}

double plainFrame(QQmlEngine& engine)
{
    const std::unique_ptr<QQuickItem> root = bench::createItemFromDocument(engine, plainDocument());
    return root ? timePerFrame(root.get(), {}) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::renderUnthrottled();
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);

    std::vector<double> game;
    std::vector<double> plain;
    int respawned = 0;
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(gameFrame(engine, &respawned));
        plain.push_back(plainFrame(engine));
        bench::settle();
    }
    bench::printRatioRow(QStringLiteral("catch game, %1 falling crates vs NumberAnimations, ms per frame").arg(Crates),
                         bench::median(game), bench::median(plain), 3, 1.5,
                         QStringLiteral("%1 crates from the pool again per round").arg(respawned));
    return 0;
}

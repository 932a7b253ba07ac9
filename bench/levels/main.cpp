// Levels against plain Qt Quick, in the same run: the level editor loading a stored
// level of 500 entities (each with stored properties), without and with entity pools,
// against JSON.parse of the same records and createObject of each; the editor saving
// that level, against one Storage write of the same record; and the editor loading
// another player's level of five entities with a 2 MB label each, whose values it
// judges (plain letters, and runs of "%" and of "%a", which it must undo), against
// JSON.parse and createObject of the same. Prints the medians of 5 rounds and their
// ratios (aim: 2x at most).
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kEntities = 500;
constexpr int kCommunityEntities = 5;

QByteArray document()
{
    return R"(
import QtQuick
import Daxum

Item {
    id: root
    width: 480
    height: 320
    property bool pooling: false
    property string levelText
    property string communityText

    Item {
        id: container
        anchors.fill: parent
    }

    Component {
        id: blockComponent
        EntityBase {
            entityType: "block"
            poolingEnabled: true
            property int health: 3
            property string label: "block"
            property real speed: 1.5
            toStoreProperties: ["health", "label", "speed"]
        }
    }

    EntityManager {
        id: entityManager
        entityContainer: container
        poolingEnabled: root.pooling
        dynamicCreationEntityList: [blockComponent]
    }

    LevelEditor {
        id: levelEditor
        entityManagerItem: entityManager
        levelLoaderItem: null
        itemEditorItem: null
        gameNetworkItem: null
    }

    Storage {
        id: plainStorage
        databaseName: "benchPlainLevel"
    }

    Item {
        id: plainContainer
        anchors.fill: parent
    }

    // A stored level of 500 blocks; its records as JSON text for the baseline.
    function prepare() {
        levelEditor.clearAllLevels()
        levelEditor.createNewLevel({"levelMetaData": {"levelName": "Bench"}})
        for (let i = 0; i < )" + QByteArray::number(kEntities) + R"(; ++i)
            entityManager.createEntityFromEntityTypeAndVariationType({"entityType": "block", "x": i % 40 * 12,
                "y": Math.floor(i / 40) * 12, "rotation": 0, "health": i % 7, "label": "block " + i})
        levelEditor.saveCurrentLevel()
        levelText = JSON.stringify(levelEditor.currentLevelData)
    }

    function loadLevel() {
        levelEditor.loadSingleLevel(levelEditor.authorGeneratedLevels[0])
        return entityManager.getEntityArrayByType("block").length
    }

    function saveLevel() {
        levelEditor.saveCurrentLevel()
    }

    function loadPlain() {
        return createPlain(levelText)
    }

    function loadCommunityPlain() {
        return createPlain(communityText)
    }

    function createPlain(text) {
        for (let i = plainContainer.children.length - 1; i >= 0; --i)
            plainContainer.children[i].destroy()
        const level = JSON.parse(text)
        let created = 0
        for (const key in level.entityData) {
            if (blockComponent.createObject(plainContainer, level.entityData[key]))
                ++created
        }
        return created
    }

    function savePlain() {
        plainStorage.setValue("level", JSON.parse(levelText))
    }

    // Another player's level of five blocks, each labelled `unit` repeated to 2 MB.
    function prepareCommunity(unit) {
        const label = unit.repeat(Math.ceil(2 * 1024 * 1024 / unit.length))
        const entityData = {}
        for (let i = 0; i < 5; ++i)
            entityData["block_" + i] = {"entityId": "block_" + i, "entityType": "block", "x": i * 12, "y": 0,
                                        "rotation": 0, "label": label}
        communityText = JSON.stringify({"customLevelMetaData": {}, "entityData": entityData})
    }

    function loadCommunity() {
        levelEditor.userGeneratedLevelStorage.parseLevels([{"id": 1, "name": "Community", "data": communityText}])
        levelEditor.loadSingleLevel(levelEditor.userGeneratedLevels[0])
        return entityManager.getEntityArrayByType("block").filter(block => block.label.length > 1000000).length
    }
}
)";
}

// Wall milliseconds of one call of `name`; -1 when it returned a count other than expected.
double timedCall(QObject* root, const char* name, int expected = -1)
{
    QVariant result;
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(root, name, Q_RETURN_ARG(QVariant, result));
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (expected >= 0 && result.toInt() != expected)
        return -1;
    return elapsed;
}

// Wall milliseconds of `load` and then of its plain counterpart, each with the events it
// left run after it; false when either made another number of entities than expected.
bool timedLoads(QObject* root, const char* load, const char* plainLoad, int expected, double* loadMs,
                double* plainLoadMs)
{
    *loadMs = timedCall(root, load, expected);
    bench::settle();
    *plainLoadMs = timedCall(root, plainLoad, expected);
    bench::settle();
    return *loadMs >= 0 && *plainLoadMs >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::silenceDebugLines();
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    engine.loadData(document());
    QObject* root = engine.rootObjects().value(0);
    if (!root)
        return 1;

    const int rounds = 5;
    for (const bool pooling : {false, true}) {
        root->setProperty("pooling", pooling);
        QMetaObject::invokeMethod(root, "prepare");
        bench::settle();
        std::vector<double> loaded, plainLoaded, saved, plainSaved;
        // The first round warms the caches (and fills the pools).
        for (int round = 0; round <= rounds; ++round) {
            double loadMs = 0;
            double plainLoadMs = 0;
            if (!timedLoads(root, "loadLevel", "loadPlain", kEntities, &loadMs, &plainLoadMs))
                return 1;
            const double saveMs = timedCall(root, "saveLevel");
            const double plainSaveMs = timedCall(root, "savePlain");
            if (round == 0)
                continue;
            loaded.push_back(loadMs);
            plainLoaded.push_back(plainLoadMs);
            saved.push_back(saveMs);
            plainSaved.push_back(plainSaveMs);
        }
        const QString pools = pooling ? QStringLiteral("with pools") : QStringLiteral("without pools");
        bench::printRatioRow(QStringLiteral("level of %1 entities loaded %2, ms").arg(kEntities).arg(pools),
                   bench::median(loaded), bench::median(plainLoaded), 2, 2);
        bench::printRatioRow(QStringLiteral("level of %1 entities saved %2, ms").arg(kEntities).arg(pools),
                   bench::median(saved), bench::median(plainSaved), 2, 2);
    }
    root->setProperty("pooling", false);
    for (const QString& unit : {QStringLiteral("x"), QStringLiteral("%"), QStringLiteral("%a")}) {
        QMetaObject::invokeMethod(root, "prepareCommunity", Q_ARG(QVariant, unit));
        std::vector<double> loaded, plainLoaded;
        for (int round = 0; round <= rounds; ++round) {
            double loadMs = 0;
            double plainLoadMs = 0;
            if (!timedLoads(root, "loadCommunity", "loadCommunityPlain", kCommunityEntities, &loadMs, &plainLoadMs))
                return 1;
            if (round == 0)
                continue;
            loaded.push_back(loadMs);
            plainLoaded.push_back(plainLoadMs);
        }
        bench::printRatioRow(QStringLiteral("another player's level, %1 labels of 2 MB of \"%2\", loaded, ms")
                                 .arg(kCommunityEntities).arg(unit),
                             bench::median(loaded), bench::median(plainLoaded), 2, 2);
    }
    return 0;
}

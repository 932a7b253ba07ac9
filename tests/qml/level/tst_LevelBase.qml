import QtQuick
import QtTest
import Daxum

// The level base in a game: the level loader loads it, the level editor writes each
// current record into its levelData and tells it before a save and after every record.
TestCase {
    id: testCase
    name: "LevelBase"
    when: windowShown
    width: 480
    height: 320
    visible: true

    // Signals of the loader, the level and the editor, oldest first.
    property var events: []

    Component {
        id: worldComponent
        Item {
            property alias editor: levelEditor
            property alias loader: levelLoader
            property alias manager: entityManager
            anchors.fill: parent

            Item {
                id: container
                anchors.fill: parent
            }

            Component {
                id: boxComponent
                EntityBase {
                    entityType: "box"
                }
            }

            EntityManager {
                id: entityManager
                entityContainer: container
                dynamicCreationEntityList: [boxComponent]
            }

            LevelLoader {
                id: levelLoader
            }

            LevelEditor {
                id: levelEditor
                entityManagerItem: entityManager
                levelLoaderItem: levelLoader
                itemEditorItem: null
                gameNetworkItem: null
                toRemoveEntityTypes: ["box"]
                levelBaseNameToUrlMap: ({"Treasure": {"url": Qt.resolvedUrl("levels/TreasureLevel.qml")}})
            }
        }
    }

    Component {
        id: levelBaseComponent
        LevelBase {}
    }

    Storage {
        id: authorDatabase
        databaseName: "authorGenerated"
    }

    function init() {
        authorDatabase.clearAll()
        events = []
    }

    function note(name) {
        return () => testCase.events = testCase.events.concat([name])
    }

    // A world whose editor has made a new level on the treasure level base.
    function createWorld() {
        const world = createTemporaryObject(worldComponent, testCase)
        verify(world !== null)
        world.editor.saveLevelFinished.connect(note("saveLevelFinished"))
        world.editor.loadLevelFinished.connect(note("loadLevelFinished"))
        world.loader.loaded.connect(note("loaded"))
        world.loader.loaded.connect(() => {
            world.loader.loadedLevel.levelAboutToBeSaved.connect(note("levelAboutToBeSaved"))
            world.loader.loadedLevel.levelLoaded.connect(note("levelLoaded"))
        })
        world.editor.createNewLevel({"levelMetaData": {"levelName": "Cave", "levelBaseName": "Treasure"},
                                     "customData": {"torches": 3}})
        verify(world.loader.loadedLevel !== null)
        return world
    }

    function recordOf(levelData) {
        return {"entityData": levelData.entityData, "editableComponentData": levelData.editableComponentData,
                "customData": levelData.customData, "levelMetaData": levelData.levelMetaData}
    }

    function test_each_level_base_starts_with_a_record_of_its_own() {
        const first = createTemporaryObject(levelBaseComponent, testCase)
        const second = createTemporaryObject(levelBaseComponent, testCase)
        compare(recordOf(first.levelData), {"entityData": {}, "editableComponentData": {}, "customData": {},
                                            "levelMetaData": {}})
        first.levelData.customData.torches = 3
        first.levelData.levelMetaData.levelName = "Cave"
        compare(second.levelData.customData, {})
        compare(second.levelData.levelMetaData, {})
    }

    function test_the_record_of_a_new_level_is_written_into_the_level() {
        const world = createWorld()
        const level = world.loader.loadedLevel
        compare(events, ["loaded", "levelLoaded"])
        compare(level.levelData.levelMetaData.levelName, "Cave")
        compare(level.levelData.levelMetaData.levelBaseName, "Treasure")
        compare(level.levelData.levelMetaData.storageLocation, "authorGenerated")
        compare(level.levelData.customData, {"torches": 3})
        compare(level.levelData.entityData, {})
        compare(level.levelData.editableComponentData, {})
    }

    function test_a_save_asks_the_level_first_and_writes_the_saved_record_back() {
        const world = createWorld()
        const level = world.loader.loadedLevel
        world.manager.createEntityFromEntityTypeAndVariationType({"entityType": "box", "x": 40, "y": 60})
        level.startGold = 250
        level.difficulty = "hard"
        events = []
        world.editor.saveCurrentLevel()
        compare(events, ["levelAboutToBeSaved", "levelLoaded", "saveLevelFinished"])

        const stored = authorDatabase.getValue(String(world.editor.currentLevelId))
        // The level's custom data is the whole new map it wrote; its metadata key is merged in.
        compare(stored.customData, {"startGoldLevel": 250})
        compare(stored.levelMetaData.difficulty, "hard")
        compare(stored.levelMetaData.levelName, "Cave")
        compare(recordOf(level.levelData), recordOf(stored))
        compare(level.levelData.levelMetaData.levelId, world.editor.currentLevelId)
        const boxes = Object.keys(level.levelData.entityData).map(key => level.levelData.entityData[key])
        compare(boxes.map(box => [box.entityType, box.x, box.y]), [["box", 40, 60]])
    }

    function test_values_given_to_the_save_win_data() {
        return [
            {tag: "nothing given", given: {}, startGold: 250, difficulty: "hard"},
            {tag: "a metadata key", given: {"levelMetaData": {"difficulty": "expert"}}, startGold: 250,
             difficulty: "expert"},
            {tag: "a custom key", given: {"customData": {"startGoldLevel": 7}}, startGold: 7, difficulty: "hard"}
        ]
    }

    function test_values_given_to_the_save_win(data) {
        const world = createWorld()
        const level = world.loader.loadedLevel
        level.startGold = 250
        level.difficulty = "hard"
        world.editor.saveCurrentLevel(data.given)
        const stored = authorDatabase.getValue(String(world.editor.currentLevelId))
        compare(stored.customData.startGoldLevel, data.startGold)
        compare(stored.levelMetaData.difficulty, data.difficulty)
        // The level reads the saved values back.
        compare([level.startGold, level.difficulty], [data.startGold, data.difficulty])
    }

    function test_a_loaded_level_reads_back_what_it_kept() {
        const world = createWorld()
        let level = world.loader.loadedLevel
        level.startGold = 250
        level.difficulty = "hard"
        world.editor.saveCurrentLevel()
        const saved = world.editor.authorGeneratedLevels[0]
        level.startGold = 5
        level.difficulty = "easy"

        events = []
        world.editor.loadSingleLevel(saved)
        // The same level base file: the level stays and is told before the editor finishes.
        compare(world.loader.loadedLevel, level)
        compare(events, ["levelLoaded", "loadLevelFinished"])
        compare([level.startGold, level.difficulty], [250, "hard"])

        // Without a level file loaded, the level base of the saved level is a new one.
        world.loader.levelSource = ""
        events = []
        world.editor.loadSingleLevel(saved)
        level = world.loader.loadedLevel
        compare(events, ["loaded", "levelLoaded", "loadLevelFinished"])
        compare([level.startGold, level.difficulty], [250, "hard"])
        compare(level.levelData.levelMetaData.levelId, saved.levelId)
    }
}

import QtQuick
import Daxum

// A game's level editing parts as its root file declares them: a scene container with
// an entity manager that knows the box entity, a level loader and the level editor.
Item {
    id: world
    width: 480
    height: 320

    property alias editor: levelEditor
    property alias manager: entityManager
    property alias loader: levelLoader
    property alias applicationJSONLevelsDirectory: levelEditor.applicationJSONLevelsDirectory
    property alias qmlLevelList: levelEditor.qmlLevelList
    property alias gameNetworkItem: levelEditor.gameNetworkItem
    property alias itemEditorItem: levelEditor.itemEditorItem

    Item {
        id: container
        anchors.fill: parent
    }

    Component {
        id: boxComponent
        EntityBase {
            entityType: "box"
            property int health: 0
            property string note
            toStoreProperties: ["health"]
        }
    }

    // A sign shows a stored picture and caption.
    Component {
        id: signComponent
        EntityBase {
            entityType: "sign"
            property url picture
            property string caption
            toStoreProperties: ["picture", "caption"]

            Image {
                source: parent.picture
            }
        }
    }

    EntityManager {
        id: entityManager
        entityContainer: container
        dynamicCreationEntityList: [boxComponent, signComponent]
    }

    LevelLoaderStandIn {
        id: levelLoader
        anchors.fill: parent
    }

    LevelEditor {
        id: levelEditor
        entityManagerItem: entityManager
        levelLoaderItem: levelLoader
        itemEditorItem: null
        gameNetworkItem: null
        levelBaseNameToUrlMap: ({"DynamicLevel01": {"url": Qt.resolvedUrl("levels/DynamicLevel01.qml")},
                                 "DynamicLevel02": {"url": Qt.resolvedUrl("levels/DynamicLevel02.qml")}})
    }

    function addBox(x, y, health) {
        return entityManager.createEntityFromEntityTypeAndVariationType({"entityType": "box", "x": x, "y": y,
                                                                         "rotation": 0, "health": health || 0})
    }

    // [x, y, health] of every box, ordered by x.
    function boxes() {
        return entityManager.getEntityArrayByType("box").map(box => [box.x, box.y, box.health])
                .sort((a, b) => a[0] - b[0])
    }
}

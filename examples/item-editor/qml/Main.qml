import QtQuick
import Daxum

// Item editor: balls and boxes whose properties an editor beside them changes while they move. All
// balls share one set of controls, so a slider changes every ball at once; the header's type list
// switches between balls and boxes. Save writes the values to a file that the next start loads.
GameWindow {
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
    }

    Scene {
        id: scene

        // Drawn for a landscape scene: a portrait window shows it whole, letterboxed.
        width: 480
        height: 320

        readonly property string itemFolder: FileUtils.storageLocation(FileUtils.AppDataLocation)
        property bool itemsLoaded: false

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#263238"
        }

        Ball {
            x: 30
            y: 40
        }

        Ball {
            x: 120
            y: 170
        }

        TurningBox {
            x: 220
            y: 100
        }

        ItemEditor {
            id: itemEditor

            anchors.right: scene.right
            height: scene.height
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("Item editor")

            // The stored values are applied once, when the editor has made the controls of both types
            // (it makes them a few at a time).
            onLoaded: {
                if (scene.itemsLoaded || getAllEditableTypes().length < 2)
                    return
                scene.itemsLoaded = true
                if (FileUtils.existsFile(scene.itemFolder + "items.json"))
                    loadAllComponentsFromJSONFile(scene.itemFolder, "items")
            }
        }

        SimpleButton {
            x: 8
            y: scene.height - height - 8
            text: qsTr("Save")
            onClicked: itemEditor.saveAllComponentsToJSONFile(scene.itemFolder, "items")
        }
    }
}

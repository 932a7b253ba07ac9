import QtQuick
import Daxum

// Level editor: drag trees and rocks from the buttons on the right into the meadow; a piece
// snaps to the grid and is refused where it would overlap another. Save stores the level; the
// list below shows the saved levels, and picking one loads it with its pieces.
GameWindow {
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: level
    }

    Scene {
        id: scene

        // Drawn for a landscape scene: a portrait window shows it whole, letterboxed.
        width: 480
        height: 320

        state: "levelEditing"
        states: State { name: "levelEditing" }

        PhysicsWorld {
            id: physicsWorld
        }

        // The level: the loaded level base below the pieces placed on it.
        Item {
            id: level

            width: scene.width - tools.width
            height: scene.height
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("Level")

            LevelLoader {
                id: levelLoader
            }

            // Why the last save failed (a full disk); gone with the next save that works.
            Text {
                id: saveError

                anchors.bottom: parent.bottom
                width: parent.width
                padding: 8
                wrapMode: Text.Wrap
                color: "#b71c1c"
                visible: text !== ""
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }

        LevelEditor {
            id: levelEditor

            levelBaseNameToUrlMap: ({"Meadow": {"url": Qt.resolvedUrl("Meadow.qml")}})

            onLevelError: errorData => saveError.text = qsTr("Not saved: %1").arg(errorData.message)
            onSaveLevelFinished: saveError.text = ""
        }

        Rectangle {
            id: tools

            x: scene.width - width
            width: 80
            height: scene.height
            color: "#37474f"
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("Tools")

            Column {
                x: 8
                y: 8
                spacing: 8

                Repeater {
                    model: [{"variation": "tree", "name": qsTr("Build tree")},
                            {"variation": "rock", "name": qsTr("Build rock")}]

                    BuildEntityButton {
                        width: 48
                        height: 48
                        toCreateEntityTypeUrl: Qt.resolvedUrl("Piece.qml")
                        variationType: modelData.variation
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.name

                        PieceLook {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            tree: modelData.variation === "tree"
                        }
                    }
                }

                SimpleButton {
                    width: 64
                    text: qsTr("Save")
                    onClicked: levelEditor.saveCurrentLevel()
                }
            }

            // The saved levels; the list is never higher than this item.
            Item {
                x: 8
                y: 176
                width: 64
                height: parent.height - y - 8

                LevelSelectionList {
                    width: parent.width
                    levelMetaDataArray: levelEditor.authorGeneratedLevels
                    onLevelSelected: levelData => levelEditor.loadSingleLevel(levelData)
                }
            }
        }
    }

    // Every start begins a new level, named after the levels saved so far.
    Component.onCompleted: {
        levelEditor.loadAllLevelsFromStorageLocation(levelEditor.authorGeneratedLevelsLocation)
        const saved = levelEditor.authorGeneratedLevels ? levelEditor.authorGeneratedLevels.length : 0
        levelEditor.createNewLevel({"levelMetaData": {"levelName": qsTr("Level %1").arg(saved + 1),
                                                      "levelBaseName": "Meadow"}})
    }
}

import QtQuick
import QtTest
import Daxum

// An item editor declared in a game as games declare it: entities in a scene find
// the editor by its id, and the window offers the style and utilities.
TestCase {
    id: testCase
    name: "ItemEditorInGame"
    when: windowShown

    Component {
        id: gameComponent
        GameWindow {
            property alias editor: itemEditor
            property alias first: first
            property alias second: second

            EntityManager {
                id: entityManager
                entityContainer: scene
            }

            Scene {
                id: scene

                EntityBase {
                    id: first
                    entityType: "car"
                    property real speed: 10
                    EditableComponent {
                        editableType: "car"
                        properties: ({ "speed": { "min": 0, "max": 200, "label": "Speed" } })
                    }
                }

                EntityBase {
                    id: second
                    entityType: "car"
                    property real speed: 10
                    EditableComponent {
                        editableType: "car"
                        properties: ({ "speed": { "min": 0, "max": 200, "label": "Speed" } })
                    }
                }

                ItemEditor {
                    id: itemEditor
                }
            }
        }
    }

    function findDelegate(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.propName === name)
                return child
            const found = findDelegate(child, name)
            if (found)
                return found
        }
        return null
    }

    function test_sliderChangesBothEntities() {
        const game = createTemporaryObject(gameComponent, null)
        tryVerify(() => findDelegate(game.editor, "speed") !== null)
        tryCompare(game.editor, "state", "")
        const speed = findDelegate(game.editor, "speed")
        tryCompare(findChild(speed, "delegateCaption"), "text", "Speed: 10")
        speed.slider.value = 120
        tryCompare(game.first, "speed", 120)
        tryCompare(game.second, "speed", 120)
        compare(game.editor.saveAllComponentsToJSON(), { "car": { "speed": 120 } })
    }
}

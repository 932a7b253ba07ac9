import QtQuick
import QtTest
import Daxum

// A tree or rock of the level-editor example keeps the place it was dropped on, also
// right beside another piece, and a piece dragged onto another is still refused.
Item {
    id: scene

    // What a piece reads of its scene, as the example's Scene has it.
    property real gridSize: 16

    width: 400
    height: 320
    state: "levelEditing"
    states: State { name: "levelEditing" }

    // Stepped by the test.
    PhysicsWorld {
        id: physicsWorld

        running: false
    }

    EntityManager {
        id: entityManager

        entityContainer: scene
    }

    TestCase {
        name: "Piece"
        when: windowShown

        function cleanup() {
            entityManager.removeAllEntities()
        }

        function pieceAt(variation, x, y) {
            return entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(
                Qt.resolvedUrl("../../../examples/level-editor/qml/Piece.qml"),
                {"variationType": variation, "x": x, "y": y}))
        }

        function steps(count) {
            for (let step = 0; step < count; ++step)
                physicsWorld.step(1 / 60)
        }

        // Dragged with the mouse to the place and, when `drop`, released there.
        function drag(piece, x, y, drop) {
            piece.startDraggingFromScenePosition(Qt.point(x, y))
            piece.changeEntityPosition()
            steps(2)
            if (drop)
                piece.releaseEntity()
        }

        // What the level editor saves of the pieces: variation and place.
        function saved() {
            const entities = entityManager.storeEntitiesAsJson(["piece"])
            return Object.keys(entities).map(id => [entities[id].variationType, entities[id].x, entities[id].y])
                .sort((a, b) => a[2] - b[2] || a[1] - b[1])
        }

        function test_pieces_that_touch_keep_their_places() {
            pieceAt("tree", 160, 240)
            pieceAt("rock", 160, 272)
            const dragged = pieceAt("rock", 300, 96)
            drag(dragged, 192, 272, true)
            verify(dragged.allowedToBuild)
            steps(120)
            compare(saved(), [["tree", 160, 240], ["rock", 160, 272], ["rock", 192, 272]])
        }

        // Away from the other test's places: removed pieces go only when the event loop runs.
        function test_a_piece_dragged_onto_another_is_refused() {
            pieceAt("tree", 64, 128)
            const dragged = pieceAt("rock", 320, 48)
            drag(dragged, 64, 128, false)
            verify(!dragged.allowedToBuild)
            dragged.releaseEntity()
            compare(saved(), [["rock", 320, 48], ["tree", 64, 128]])
        }
    }
}

import QtQuick
import Daxum

// A scene named scene, as a game's root file declares it, with an entity manager and
// one draggable entity in it.
Scene {
    id: scene

    property alias tower: tower

    gridSize: 8
    states: State { name: "levelEditing" }

    Item {
        id: container
        anchors.fill: parent
    }

    EntityManager {
        id: entityManager
        entityContainer: container
    }

    Tower {
        id: tower
    }
}

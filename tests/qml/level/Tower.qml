import QtQuick
import Daxum

// A draggable entity of 32 × 32 centred on its origin, with a box collider.
EntityBaseDraggable {
    id: tower

    property bool levelDraggingMode: false
    property alias collider: collider

    entityType: "tower"
    width: 32
    height: 32
    colliderComponent: collider
    selectionMouseArea.x: -16
    selectionMouseArea.y: -16
    selectionMouseArea.width: 32
    selectionMouseArea.height: 32

    BoxCollider {
        id: collider
        x: -16
        y: -16
    }
}

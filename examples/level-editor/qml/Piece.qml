import QtQuick
import Daxum

// A tree or a rock (its variationType), placed by dragging it from a build button; a placed
// piece is dragged again to move it. It is centred on its position, the way the editor snaps
// and bounds it.
EntityBaseDraggable {
    id: piece

    readonly property bool isTree: variationType === "tree"

    entityType: "piece"
    width: 32
    height: 32
    colliderComponent: collider
    selectionMouseArea.x: -width / 2
    selectionMouseArea.y: -height / 2
    selectionMouseArea.width: width
    selectionMouseArea.height: height

    PieceLook {
        x: -width / 2
        y: -height / 2
        width: piece.width
        height: piece.height
        tree: piece.isTree

        Accessible.role: Accessible.Graphic
        Accessible.name: piece.isTree ? qsTr("Tree") : qsTr("Rock")
    }

    // Static: the physics world would push dynamic pieces that touch (a rock right below a
    // tree) off the places they were dropped on.
    BoxCollider {
        id: collider
        bodyType: Body.Static
        x: -piece.width / 2
        y: -piece.height / 2
    }
}

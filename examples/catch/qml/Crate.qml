import QtQuick
import Daxum

// A crate falling from the sky. Touching the catcher catches it; touching the ground
// loses it. Either way it goes back to the entity manager's pool.
EntityBase {
    id: crate

    entityType: "crate"
    poolingEnabled: true

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Crate")

    // A crate taken from the pool falls from rest again.
    onUsedFromPool: {
        collider.linearVelocity = Qt.point(0, 0)
        collider.angularVelocity = 0
    }

    TexturePackerAnimatedSprite {
        anchors.fill: parent
        source: Qt.resolvedUrl("../assets/atlas.json")
        frameNames: ["crate"]
        // One still frame: a running sprite would repaint on every frame.
        running: false
    }

    BoxCollider {
        id: collider
    }

    Connections {
        target: collider.fixture

        // A crate that touches the basket and the ground in one step goes to the pool once.
        function onBeginContact(other) {
            if (!crate.visible)
                return
            const entity = other.getBody().target
            if (entity.entityType === "catcher")
                entity.crateCaught(crate)
            else if (entity.entityType !== "ground")
                return
            crate.removeEntity()
        }
    }
}

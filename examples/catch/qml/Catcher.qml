import QtQuick
import Daxum

// The player's basket: moves left and right along the ground, with the arrow keys
// forwarded to its controller, and tells when a crate falls into it.
EntityBase {
    id: catcher

    // Scene units per second.
    property real speed: 240
    property real maximumX: 0
    // Stands still while set, whatever keys are held.
    property bool paused: false
    readonly property alias controller: controller

    signal crateCaught(var crate)

    entityType: "catcher"
    width: 72
    height: 18

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Catcher")

    TexturePackerAnimatedSprite {
        anchors.fill: parent
        source: Qt.resolvedUrl("../assets/atlas.json")
        frameNames: ["catcher"]
        // One still frame: a running sprite would repaint on every frame.
        running: false
    }

    TwoAxisController {
        id: controller
    }

    MovementAnimation {
        target: catcher
        property: "x"
        velocity: controller.xAxis * catcher.speed
        running: controller.xAxis !== 0 && !catcher.paused
        minPropertyValue: 0
        maxPropertyValue: catcher.maximumX
    }

    // Moved by the animation, not by the simulation: it only reports the crates it touches.
    BoxCollider {
        bodyType: Body.Kinematic
        collisionTestingOnlyMode: true
    }
}

import QtQuick
import Daxum

// A ball that bobs up and down; its size, colour and bobbing are edited for all balls at once.
EntityBase {
    id: ball

    property real size: 40
    property color tint: "#ff7043"
    property bool bobbing: true

    entityType: "ball"
    width: size
    height: size

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Ball")

    Rectangle {
        width: ball.size
        height: ball.size
        radius: ball.size / 2
        color: ball.tint

        SequentialAnimation on y {
            running: ball.bobbing
            loops: Animation.Infinite
            NumberAnimation { to: -12; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 500; easing.type: Easing.InQuad }
        }
    }

    EditableComponent {
        editableType: "ball"
        properties: ({
            "Look": {
                "size": { "label": qsTr("Size"), "min": 10, "max": 100, "stepsize": 1 },
                "tint": { "label": qsTr("Colour") }
            },
            "bobbing": { "label": qsTr("Bobbing") }
        })
    }
}

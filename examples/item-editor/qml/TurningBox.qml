import QtQuick
import Daxum

// A box that turns; its speed, colour and caption are edited for all boxes at once.
EntityBase {
    id: box

    property real turnsPerMinute: 10
    property color tint: "#4fc3f7"
    property string caption: qsTr("Box")

    entityType: "box"
    width: 60
    height: 60

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Box")

    Rectangle {
        anchors.fill: parent
        color: box.tint

        RotationAnimation on rotation {
            from: 0
            to: 360
            running: box.turnsPerMinute > 0
            duration: box.turnsPerMinute > 0 ? 60000 / box.turnsPerMinute : 1
            loops: Animation.Infinite
        }

        // Cut to the box: a caption may be far longer.
        Text {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: box.caption
            font.pixelSize: 12
        }
    }

    EditableComponent {
        editableType: "box"
        properties: ({
            "turnsPerMinute": { "label": qsTr("Turns per minute"), "min": 0, "max": 60, "stepsize": 1 },
            "tint": { "label": qsTr("Colour") },
            "caption": { "label": qsTr("Caption") }
        })
    }
}

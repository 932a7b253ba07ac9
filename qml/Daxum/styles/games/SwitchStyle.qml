import QtQuick
import QtQuick.Templates as T

// Style of the game switch: a track with "ON" and "OFF" halves and a sliding knob.
BaseStyle {
    property T.Switch control
    property Item handle: Item {
        width: control ? control.width : 0
        height: control ? control.height : 0

        Rectangle {
            id: knob
            width: parent.width / 2
            height: parent.height
            radius: height / 4
            x: control ? control.visualPosition * (control.width - width) : 0
            color: control && control.pressed ? elementBackgroundColor : elementForegroundColor

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: height / 4
                antialiasing: true
                color: "transparent"
                border.color: control && control.checked ? elementHighlightColor : elementNormalColor
            }
        }
    }

    implicitWidth: 76
    implicitHeight: 25

    background: Rectangle {
        id: track
        readonly property color stateColor: control && control.checked ? elementHighlightColor : elementBackgroundColor
        radius: height / 4
        border.width: 1
        border.color: elementForegroundColor
        color: stateColor
        Behavior on color { ColorAnimation {} }

        Rectangle {
            x: 1
            y: 1
            width: parent.width / 2 - 1
            height: parent.height - 2
            radius: height / 4
            color: track.stateColor
            Behavior on color { ColorAnimation {} }

            Text {
                anchors.centerIn: parent
                text: "ON"
                color: switchTextColor
                font.pixelSize: switchTextPixelSize
            }
        }

        Item {
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height

            Text {
                anchors.centerIn: parent
                text: "OFF"
                color: switchTextColor
                font.pixelSize: switchTextPixelSize
            }
        }
    }
}

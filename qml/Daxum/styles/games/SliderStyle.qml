import QtQuick
import QtQuick.Templates as T

// Style of the game slider: a thin groove with its filled part and a round knob.
BaseStyle {
    property T.Slider control
    property Item handle: Rectangle {
        width: control ? control.height : 0
        height: width
        radius: height
        x: control ? (control.width - width) * control.visualPosition : 0
        color: control && control.pressed ? elementBackgroundColor : elementForegroundColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 2
            antialiasing: true
            color: "transparent"
            border.color: control && control.hovered ? elementHighlightColor : elementNormalColor
        }
    }

    implicitWidth: 400
    implicitHeight: 30

    background: Item {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: control ? control.width : 0
        height: control ? control.height : 0

        Rectangle {
            id: groove
            width: parent.width
            height: 4
            anchors.verticalCenter: parent.verticalCenter
            color: elementBackgroundColor
            opacity: 0.8

            Rectangle {
                width: control ? control.visualPosition * control.width : 0
                height: parent.height
                radius: 1
                antialiasing: true
                color: elementHighlightColor
            }
        }
    }
}

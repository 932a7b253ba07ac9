import QtQuick
import QtQuick.Templates as T

// The item editor's number slider, drawn as the game slider of the game style (a thin
// groove with its filled part, a round knob) in the style's colours, without a style
// object of its own: an editor page holds dozens of them.
T.Slider {
    id: control

    readonly property var __colors: settings.style

    implicitWidth: 400
    implicitHeight: 30

    background: Item {
        width: control.width
        height: control.height

        Rectangle {
            y: (parent.height - height) / 2
            width: parent.width
            height: 4
            color: control.__colors.elementBackgroundColor
            opacity: 0.8

            Rectangle {
                width: control.visualPosition * control.width
                height: parent.height
                radius: 1
                antialiasing: true
                color: control.__colors.elementHighlightColor
            }
        }
    }

    handle: Rectangle {
        width: control.height
        height: width
        radius: height
        x: (control.width - width) * control.visualPosition
        color: control.pressed ? control.__colors.elementBackgroundColor : control.__colors.elementForegroundColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 2
            antialiasing: true
            color: "transparent"
            border.color: control.hovered ? control.__colors.elementHighlightColor : control.__colors.elementNormalColor
        }
    }
}

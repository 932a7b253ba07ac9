import QtQuick
import QtQuick.Templates as T

// Style of the game button. Colours and sizes are the style set's, found by name.
BaseStyle {
    property T.Button control

    padding.left: control ? control.height / 4 : 0
    padding.right: control ? control.height / 4 : 0

    background: Rectangle {
        implicitHeight: 30
        radius: height / 4
        color: control && control.pressed ? elementBackgroundColor : elementForegroundColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 4
            color: "transparent"
            border.color: control && control.hovered ? elementHighlightColor : elementNormalColor
        }
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        baselineOffset: label.y + label.baselineOffset

        Text {
            id: label
            anchors.centerIn: parent
            text: control ? control.text : ""
            color: buttonTextColor
            font.pixelSize: buttonTextPixelSize
            renderType: Text.QtRendering
        }
    }
}

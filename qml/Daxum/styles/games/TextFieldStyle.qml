import QtQuick
import QtQuick.Templates as T

// Style of the game text field.
BaseStyle {
    property T.TextField control
    property int renderType: Text.QtRendering
    property color textColor: textFieldTextColor
    property color placeholderTextColor: textFieldPlaceholderTextColor

    font.pixelSize: textFieldTextPixelSize
    padding.left: control ? control.height / 4 : 0
    padding.right: control ? control.height / 4 : 0

    // A text field has no pressed state, so the fill is always the element
    // background colour.
    background: Rectangle {
        readonly property real contentHeight: control ? control.contentHeight : 0
        implicitWidth: Math.round(contentHeight * 8)
        implicitHeight: Math.max(25, Math.round(contentHeight * 1.2))
        radius: height / 4
        color: elementBackgroundColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 4
            color: "transparent"
            border.color: control && (control.hovered || control.activeFocus) ? elementHighlightColor : elementNormalColor
        }
    }
}

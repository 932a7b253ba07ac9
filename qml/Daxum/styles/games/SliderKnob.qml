import QtQuick
import QtQuick.Templates as T

// The game slider's round knob, shared by its style and the item editor's slider: as
// wide and high as the slider, at its visual position, with a thin ring inside.
Rectangle {
    id: knob

    property T.Slider control
    property color backgroundColor
    property color foregroundColor
    property color highlightColor
    property color normalColor

    width: control ? control.height : 0
    height: width
    radius: height
    x: control ? (control.width - width) * control.visualPosition : 0
    color: control && control.pressed ? backgroundColor : foregroundColor

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: height / 2
        antialiasing: true
        color: "transparent"
        border.color: knob.control && knob.control.hovered ? knob.highlightColor : knob.normalColor
    }
}

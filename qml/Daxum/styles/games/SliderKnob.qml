import QtQuick

// The game slider's round knob, shared by its style and the item editor's slider: as
// wide and high as the slider, at its visual position, with a thin ring inside.
Rectangle {
    id: knob

    property real sliderWidth
    // The slider's visual position, 0 to 1.
    property real position
    property bool pressed
    property bool hovered
    property color backgroundColor
    property color foregroundColor
    property color highlightColor
    property color normalColor

    width: height
    radius: height
    x: (sliderWidth - width) * position
    color: pressed ? backgroundColor : foregroundColor

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: height / 2
        antialiasing: true
        color: "transparent"
        border.color: knob.hovered ? knob.highlightColor : knob.normalColor
    }
}

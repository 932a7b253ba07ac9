import QtQuick
import QtQuick.Controls

// A plain coloured button for development screens: lighter while hovered, darker
// while pressed.
Button {
    id: button

    property color color: "darkblue"
    property real hoveredLighterFactor: 1.2
    property real pressedDarkerFactor: 1.2
    property color textColor: "white"
    property alias pixelSize: button.font.pixelSize

    // The colour for the button's state: darkened while pressed, else lightened
    // while hovered, else as it is.
    function stateColor(baseColor) {
        if (pressed)
            return Qt.darker(baseColor, pressedDarkerFactor)
        if (hovered)
            return Qt.lighter(baseColor, hoveredLighterFactor)
        return baseColor
    }

    font.pixelSize: 18

    background: Rectangle {
        implicitWidth: 25
        implicitHeight: 25
        border.width: 0
        color: button.stateColor(button.color)
    }

    contentItem: Text {
        text: button.text
        color: button.textColor
        font.pixelSize: button.pixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick

// A release-quality button: a vertical gradient with a border and rounded corners,
// or a flat look with flatStyle.
SimpleButton {
    id: styledButton

    property bool flatStyle: false
    property real gradientTopColorLighterFactor: flatStyle ? 1 : 1.15
    property color gradientTopColor: Qt.lighter(color, gradientTopColorLighterFactor)
    property color gradientBottomColor: color
    property int radius: flatStyle ? 2 : 4
    property color borderColor: "#888"
    property int borderWidth: flatStyle ? 0 : (activeFocus ? 2 : 1)

    color: "#ccc"
    textColor: "black"
    hoveredLighterFactor: 1.11
    pressedDarkerFactor: 1.2

    background: Rectangle {
        implicitWidth: 25
        implicitHeight: 25
        radius: styledButton.radius
        border.width: styledButton.borderWidth
        border.color: styledButton.borderColor
        gradient: Gradient {
            GradientStop { position: 0; color: styledButton.stateColor(styledButton.gradientTopColor) }
            GradientStop { position: 1; color: styledButton.stateColor(styledButton.gradientBottomColor) }
        }
    }
}

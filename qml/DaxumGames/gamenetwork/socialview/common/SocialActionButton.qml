import QtQuick

// A padded button for actions in user lists and input rows, sized by its label; set
// radius to half the width for a round one. It dims while pressed and keeps a press
// that a surrounding list would otherwise take over for scrolling.
Rectangle {
    id: button

    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.font.pixelSize
    property alias font: label.font
    property alias backgroundColor: button.color
    property int paddingHorizontal: dp(16)
    property int paddingVertical: dp(8)

    signal clicked()

    width: label.implicitWidth + 2 * paddingHorizontal
    height: label.implicitHeight + 2 * paddingVertical
    radius: 3
    color: "transparent"
    opacity: area.pressed ? 0.6 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Text {
        id: label

        anchors.centerIn: parent
        color: "white"
        font.family: socialViewItem ? socialViewItem.bodyFontName : Qt.application.font.family
        font.pixelSize: sp(22)
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onClicked: button.clicked()
    }
}

import QtQuick

// A flat rounded button with a text label: as large as its label plus padding unless its
// user sizes it, the label centred either way; it dims while pressed.
Rectangle {
    id: actionButton

    property alias backgroundColor: actionButton.color
    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.font.pixelSize

    signal clicked()

    implicitWidth: label.implicitWidth + 2 * dp(16)
    implicitHeight: label.implicitHeight + 2 * dp(8)
    radius: 3
    color: "transparent"
    opacity: mouseArea.pressed ? 0.6 : 1

    Text {
        id: label

        anchors.centerIn: parent
        color: "white"
        font.pixelSize: sp(22)
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: actionButton.clicked()
    }
}

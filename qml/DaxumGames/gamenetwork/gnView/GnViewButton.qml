import QtQuick

// A text button in the header font: the tint colour, lighter while pressed or while
// its user puts it into the state "hovered".
Item {
    id: gnViewButton

    property alias text: label.text
    property alias font: label.font
    property alias textSize: label.font.pixelSize

    signal clicked()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    states: State { name: "hovered" }

    Text {
        id: label

        text: "<"
        font.family: headerFont.name
        font.pixelSize: 20
        color: gnViewButton.state === "hovered" || mouseArea.containsMouse ? tintLightColor : tintColor
    }

    MouseArea {
        id: mouseArea

        anchors.fill: label
        onPressed: console.debug("button pressed:", gnViewButton.text)
        onClicked: gnViewButton.clicked()
    }
}

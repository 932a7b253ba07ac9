import QtQuick

// The social pages' text button: its label in the social view's header font and tint
// colour, lighter while pressed. It is exactly as large as its label; without a text
// it has no size and cannot be hit.
Item {
    id: button

    property alias text: label.text
    property alias font: label.font
    property alias textSize: label.font.pixelSize

    signal clicked()

    width: label.implicitWidth
    height: text !== "" ? label.implicitHeight : 0
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Text {
        id: label

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        font.family: socialViewItem.headerFontName
        font.pixelSize: sp(20)
        color: area.pressed ? socialViewItem.tintLightColor : socialViewItem.tintColor
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: button.clicked()
    }
}

import QtQuick

// The "Edit" strip over the lower part of a round user picture, cut by the same outline,
// and the area that reports a click on the picture; made only while the picture is editable.
Item {
    property alias color: strip.color
    property alias radius: strip.radius

    signal clicked()

    anchors.fill: parent

    RoundPicture {
        id: strip

        objectName: "editStrip"
        y: parent.height - height
        width: parent.width
        height: 0.35 * parent.height
        outline: Qt.rect(0, -y, parent.width, parent.height)
        opacity: editArea.pressed ? 0.4 : 0.55

        Text {
            anchors.centerIn: parent
            text: qsTranslate("UserImage", "Edit")
            color: "white"
            font.pixelSize: parent.height / 2
        }
    }

    MouseArea {
        id: editArea

        anchors.fill: parent
        onClicked: parent.clicked()
    }
}

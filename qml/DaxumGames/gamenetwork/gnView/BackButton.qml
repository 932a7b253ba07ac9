import QtQuick

// The back arrow of a header with an optional text beside it. The spacers around the
// content widen the area that takes the press.
Item {
    id: backButton

    property alias text: label.text
    property bool overwriteHoverState: false
    readonly property alias mouseArea: mouseArea

    signal clicked()

    width: content.width
    height: parent ? parent.height : 0
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: clicked()

    Row {
        id: content

        height: parent.height
        spacing: 5

        Item {
            width: 5
            height: 1
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf104"
            font.family: typeof iconFontName !== "undefined" ? iconFontName : Qt.application.font.family
            font.pixelSize: sp(38)
            color: mouseArea.inHoverState ? tintLightColor : tintColor
        }

        GnViewButton {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            text: ""
            textSize: sp(32)
            state: mouseArea.inHoverState ? "hovered" : ""
        }

        Item {
            width: dp(5)
            height: 1
        }
    }

    MouseArea {
        id: mouseArea

        readonly property bool inHoverState: containsMouse || backButton.overwriteHoverState

        anchors.fill: parent
        onClicked: backButton.clicked()
    }
}

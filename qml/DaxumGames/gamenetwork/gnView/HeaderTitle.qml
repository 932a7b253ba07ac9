import QtQuick

// The title of a header with an optional subtitle below it, vertically centred; the
// title lights up while its input area is pressed or its partner says so.
Item {
    id: headerTitle

    property alias text: titleText.text
    property alias subtitleText: subtitleText.text
    readonly property alias titleTextItem: titleText
    readonly property alias subtitleTextItem: subtitleText
    property bool overwriteHoverState: false
    readonly property alias mouseArea: mouseArea

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: titleText

            text: qsTr("Title")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: headerFont.name
            font.pixelSize: sp(24)
            color: mouseArea.inHoverState ? tintLightColor : tintColor
        }

        Text {
            id: subtitleText

            visible: text !== ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: headerFont.name
            font.pixelSize: sp(12)
            color: bodyColor
        }
    }

    MouseArea {
        id: mouseArea

        readonly property bool inHoverState: containsMouse || headerTitle.overwriteHoverState

        anchors.fill: parent
        enabled: false
    }
}

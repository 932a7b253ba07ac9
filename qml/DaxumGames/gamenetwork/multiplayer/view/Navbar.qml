import QtQuick
import "../../gnView"

// The white bar at the top of a screen: the back arrow and the title, both of which go
// back, action buttons from the right edge leftwards, and a loading line at the bottom.
Rectangle {
    id: navbar

    property alias titleText: headerTitle.text
    // Entries {text, backgroundColor (optional), action}; the first button stands rightmost.
    property var actions
    property bool loading: false

    signal backAction()

    anchors.top: parent ? parent.top : undefined
    width: parent ? parent.width : 0
    height: dp(54)
    color: "white"

    BackButton {
        id: backButton

        anchors.verticalCenter: parent.verticalCenter
        onClicked: navbar.backAction()
    }

    HeaderTitle {
        id: headerTitle

        anchors.left: backButton.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: parent.height
        mouseArea.enabled: true
    }

    Connections {
        target: headerTitle.mouseArea

        function onClicked() {
            navbar.backAction()
        }
    }

    // Above the title, so a press on a button never goes back.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        layoutDirection: Qt.RightToLeft
        spacing: dp(8)

        Repeater {
            model: navbar.actions

            ActionButton {
                required property var modelData
                required property int index

                text: modelData.text ?? ""
                color: modelData.backgroundColor || (index === 0 ? tintColor : separatorColor)
                onClicked: modelData.action()
            }
        }
    }

    LoadingIndicator {
        loading: navbar.loading
        animationContainer: navbar
    }
}

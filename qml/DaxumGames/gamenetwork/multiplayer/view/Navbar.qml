import QtQuick
import "../../gnView" as GnView

// The white bar at the top of a screen: the back arrow and the title, both of which go
// back, action buttons from the right edge leftwards, and a loading line at the bottom.
Rectangle {
    id: navbar

    property alias titleText: headerTitle.text
    // Entries {text, backgroundColor (optional), action}; the first button stands rightmost.
    property var actions
    property bool loading: false
    readonly property var shownActions: usableActions(actions)
    // The buttons made for `actions`, in its order; kept by the bar.
    property var actionButtons: []

    signal backAction()

    // The entries that can be shown: none for an unset or non-array value, and none whose
    // action is no function; each refusal is logged once per assignment.
    function usableActions(entries) {
        if (entries === undefined || entries === null)
            return []
        if (!Array.isArray(entries)) {
            console.warn("Navbar: actions is no array, no buttons shown:", entries)
            return []
        }
        return entries.filter(entry => {
            const usable = !!entry && typeof entry.action === "function"
            if (!usable)
                console.warn("Navbar: skipped an action without a function:", JSON.stringify(entry))
            return usable
        })
    }

    anchors.top: parent ? parent.top : undefined
    width: parent ? parent.width : 0
    height: dp(54)
    color: "white"

    GnView.BackButton {
        id: backButton

        anchors.verticalCenter: parent.verticalCenter
        overwriteHoverState: headerTitle.mouseArea.containsMouse
        onClicked: navbar.backAction()
    }

    GnView.HeaderTitle {
        id: headerTitle

        anchors.left: backButton.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: parent.height
        overwriteHoverState: backButton.mouseArea.containsMouse
        mouseArea.enabled: true
    }

    Connections {
        target: headerTitle.mouseArea

        function onClicked() {
            backButton.clicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#f4f4f4"
    }

    // Above the title, so a press on a button never goes back.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        layoutDirection: Qt.RightToLeft
        spacing: dp(8)

        Repeater {
            model: navbar.shownActions
            onItemAdded: (index, item) => {
                const buttons = navbar.actionButtons.slice()
                buttons.splice(index, 0, item)
                navbar.actionButtons = buttons
            }
            onItemRemoved: (index, item) => navbar.actionButtons = navbar.actionButtons.filter(button => button !== item)

            NavbarButton {
                required property var modelData
                required property int index

                text: modelData.text ?? ""
                color: modelData.backgroundColor || (index === 0 ? tintColor : separatorColor)
                onClicked: modelData.action()
            }
        }
    }

    GnView.LoadingIndicator {
        loading: navbar.loading
        animationContainer: navbar
    }
}

import QtQuick
import Daxum
import "../common"

// One found user in a user search: picture, name and friend state, an action button at
// the right end while the entry has an action, and a line at the bottom. A click on the
// row selects the user on the page; Accept answers the user's friend request and
// repeats the search.
SocialUserDelegate {
    id: cell

    property bool seperator: true
    // The action of entries without one: {text, backgroundColor, type}.
    property var defaultAction
    property alias actionButton: actionButton
    property alias text: userRow.text
    property alias subtext: userRow.subtext
    property alias userImageSource: userRow.userImageSource
    property alias locale: userRow.locale
    property var userCustomData: _private.parsedCustomData(_private.entry.customData)

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: subtext
    Accessible.onPressAction: select()

    height: userRow.height + dp(16)
    opacity: pressArea.pressed ? 0.75 : 1

    // Hands the row's user to the page, on a click or from an assistive tool.
    function select() {
        if (parentPage && typeof parentPage.userSelected === "function")
            parentPage.userSelected(gameNetworkUser, _private.entry)
    }

    // The value of the field in the user's custom data; "" where it is missing or false.
    function getCustomDataString(fieldName) {
        const value = userCustomData[fieldName]
        return value ? value : ""
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffffff"
    }

    UserImageWithDoubleColumnText {
        id: userRow

        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: actionButton.visible ? actionButton.left : parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        text: _private.textOf(_private.entry.text)
        subtext: _private.textOf(_private.entry.subText)
        userImageSource: _private.textOf(_private.entry.profile_picture)
        locale: _private.textOf(_private.entry.locale)
    }

    MouseArea {
        id: pressArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: cell.select()
    }

    SocialActionButton {
        id: actionButton

        readonly property var action: _private.entry.action !== undefined ? _private.entry.action : cell.defaultAction

        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        // Hidden without an action, so that an empty button takes no presses from the row.
        visible: action !== undefined && !_private.answered
        text: action ? action.text : ""
        backgroundColor: action && action.backgroundColor ? action.backgroundColor
                                                          : cell.socialViewItem ? cell.socialViewItem.tintLightColor : "transparent"
        textSize: sp(15)
        onClicked: {
            if (_private.isAccept(action))
                _private.acceptFriendRequest()
        }
    }

    HeaderBottomSeparator {
        anchors.bottom: parent.bottom
        // The view may go before its rows.
        color: cell.socialViewItem ? cell.socialViewItem.separatorColor : "transparent"
        visible: cell.seperator
    }

    QtObject {
        id: _private

        readonly property var entry: typeof modelData !== "undefined" && modelData ? modelData : ({})
        property bool answered: false

        function textOf(value) {
            return value === undefined || value === null ? "" : String(value)
        }

        // Custom data that is no JSON object text counts as none.
        function parsedCustomData(text) {
            if (typeof text !== "string" || text === "")
                return {}
            try {
                const parsed = System.parseJson(text)
                return parsed !== null && typeof parsed === "object" ? parsed : {}
            } catch (error) {
                return {}
            }
        }

        // An action says that it accepts by its type; one without a type by its label.
        function isAccept(action) {
            if (!action)
                return false
            return action.type !== undefined ? action.type === "accept" : action.text === qsTr("Accept")
        }

        // The answer goes out once; whatever it brings, the button goes and the page searches again.
        function acceptFriendRequest() {
            actionButton.enabled = false
            const page = cell.parentPage
            cell.gameNetworkItem.sendFriendResponse(cell.gameNetworkUser.userId, function() {
                answered = true
                if (page && typeof page.searchUsers === "function")
                    page.searchUsers()
            })
        }
    }
}

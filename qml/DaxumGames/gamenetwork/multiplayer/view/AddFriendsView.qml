import QtQuick
import Daxum 4.0 as Daxum
import "FriendRows.js" as FriendRows

// The search for new friends: the found users as rows; a press on a row without a second
// line asks for an introduction text and sends it with a friend request, and a request
// of another player can be accepted. Works inside a multiplayer view, whose friends list
// names the game network.
Item {
    id: addFriendsView

    // The container's game network, as its friends list names it.
    property var gameNetworkItem: friendsView.gameNetworkItem
    // The user the friend-request dialog is open for; -1 while none is open.
    property int shownAddFriendDialog: -1

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    UserSelectorView {
        id: userSelectorView

        function getUser(friend) {
            return FriendRows.addFriendsRow(gameNetworkItem, friend)
        }

        function isMe(modelData) {
            return FriendRows.isMe(gameNetworkItem, modelData)
        }

        // Marked before the dialog opens: on the desktop its answer comes before the call returns.
        function showPlayerNameChangeDialog(id, title, description, placeholder) {
            addFriendsView.shownAddFriendDialog = id
            Daxum.NativeUtils.displayTextInput(title, description || "", placeholder || "", "")
        }

        objectName: "userSelectorView"
        anchors.fill: parent
        gameNetworkItem: addFriendsView.gameNetworkItem
        userItemDelegate: ActionCell {
            width: viewWidth
            height: dp(48)
            onClicked: {
                if (!modelData.subText)
                    userSelectorView.showPlayerNameChangeDialog(
                                modelData.value, qsTr("Send Friend Request"),
                                qsTr("Introduce yourself and why you want to become friends:"), "")
            }
            onActionClicked: action => {
                if (action.type !== FriendRows.accept)
                    return
                actionButton.enabled = false
                addFriendsView.gameNetworkItem.sendFriendResponse(modelData.value, () => {
                    actionButton.visible = false
                    userSelectorView.searchUsers()
                })
            }
        }
        onUsersChanged: {
            if (users)
                userItemModel = FriendRows.rows(gameNetworkItem, users, getUser)
        }
    }

    // Every screen that listens gets every answer; only the one that opened the dialog acts.
    Connections {
        target: Daxum.NativeUtils

        function onTextInputFinished(accepted, enteredText) {
            const userId = addFriendsView.shownAddFriendDialog
            if (userId <= 0)
                return
            addFriendsView.shownAddFriendDialog = -1
            if (accepted)
                addFriendsView.gameNetworkItem.sendFriendRequest(userId, enteredText,
                                                                   () => userSelectorView.searchUsers())
        }
    }
}

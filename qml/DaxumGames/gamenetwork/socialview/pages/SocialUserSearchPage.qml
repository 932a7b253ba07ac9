import QtQuick
import Daxum
import "../common"
import "../../multiplayer/view/FriendRows.js" as FriendRows

// A search over the game network's users that reports the user the player picks. The
// rows are made from the search result; each row delegate asks the page to set up its
// user from its row, and emits `userSelected` on the page when pressed.
SocialPage {
    id: searchPage

    property bool filterToUsersWithCustomData: false
    property Component userSearchUserDelegate: socialViewItem && socialViewItem.newMessageUserDelegate || null
    // The user the friend-request dialog is open for; -1 while none is open.
    property int shownAddFriendDialog: -1

    signal userSelected(var gameNetworkUser, var modelData)

    title: "User Search"

    onPushed: userSearchView.searchUsers()

    function searchUsers() {
        userSearchView.searchUsers()
    }

    // Sets up the user of a row delegate from its row record.
    function initializeSocialUserDelegate(socialUser, modelData) {
        if (!modelData)
            return
        const record = Object.assign({}, modelData)
        // Users without a name of their own show the default name, which becomes the nick name too.
        if (gameNetworkItem.isUserNameSet(record.text))
            record.screen_name = record.text
        const user = socialUser.gameNetworkUser
        user.setFromMap(record)
        if (modelData.customData)
            user.customData = modelData.customData
        user.userId = modelData.value ? modelData.value : -1
        user.isFriend = modelData.friendStatus === "confirmed"
    }

    UserSearchView {
        id: userSearchView

        // {text, value, profile_picture, locale, subText, customData, friendStatus} of a user record.
        function getUser(friend) {
            const row = FriendRows.row(gameNetworkItem, friend, _private.subTextOf(friend), undefined)
            delete row.action
            row.customData = friend.data
            row.friendStatus = friend.status || ""
            return row
        }

        function isMe(modelData) {
            return FriendRows.isMe(gameNetworkItem, modelData)
        }

        // Marked before the dialog opens: on the desktop its answer comes before the call returns.
        function showPlayerNameChangeDialog(id, title, description, placeholder) {
            searchPage.shownAddFriendDialog = id
            NativeUtils.displayTextInput(title, description || "", placeholder || "", "")
        }

        objectName: "userSearchView"
        anchors.fill: parent
        gameNetworkItem: searchPage.gameNetworkItem
        filterToUsersWithCustomData: searchPage.filterToUsersWithCustomData
        userItemDelegate: searchPage.userSearchUserDelegate
        onUsersChanged: {
            if (users)
                userItemModel = FriendRows.rows(gameNetworkItem, users, getUser)
        }
    }

    // Every screen that listens gets every answer; only the one that opened the dialog acts.
    Connections {
        target: NativeUtils

        function onTextInputFinished(accepted, enteredText) {
            const userId = searchPage.shownAddFriendDialog
            if (userId <= 0)
                return
            searchPage.shownAddFriendDialog = -1
            if (accepted)
                searchPage.gameNetworkItem.sendFriendRequest(userId, enteredText, () => searchPage.searchUsers())
        }
    }

    QtObject {
        id: _private

        function subTextOf(user) {
            switch (user.status) {
            case "requested":
                return qsTr("You sent a friend request")
            case "confirmed":
                return qsTr("You are friends")
            case "pending":
                return qsTr("Waiting for friend approval")
            }
            return userSearchView.isMe(user) ? qsTr("This is you") : undefined
        }
    }
}

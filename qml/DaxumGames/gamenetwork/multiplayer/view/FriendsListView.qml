import QtQuick
import "../../gnView" as GnView
import "FriendRows.js" as FriendRows
import "UserSearch.js" as UserSearch

// The player's friends with the friend requests both ways: a request of another player
// can be accepted, a friendship ended at once. The list loads each time it is shown and
// takes in the client's friends only while shown.
Item {
    id: friendsListView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined

    function getFriends() {
        gameNetworkItem.api.getFriendsWithUnconfirmed()
    }

    // action: the row action pressed; button: its button, hidden once the reply is in.
    function runAction(action, row, button) {
        const done = () => {
            button.visible = false
            getFriends()
        }
        if (action.type === FriendRows.accept)
            gameNetworkItem.sendFriendResponse(row.value, done)
        else if (action.type === FriendRows.unfriend)
            gameNetworkItem.removeFriend(row.value, done)
    }

    GnView.ZMListView {
        id: list

        // The private copy of the client's friends.
        property var users

        function getUser(friend) {
            return FriendRows.friendsListRow(friendsListView.gameNetworkItem, friend)
        }

        objectName: "list"
        anchors.fill: parent
        backgroundRect.color: "white"
        backgroundRect.opacity: 1
        clip: true
        model: []
        delegate: ActionCell {
            width: viewWidth
            height: dp(48)
            onActionClicked: action => friendsListView.runAction(action, modelData, actionButton)
        }
        onVisibleChanged: {
            if (visible)
                friendsListView.getFriends()
        }
        onUsersChanged: model = users ? FriendRows.rows(friendsListView.gameNetworkItem, users, getUser) : []
    }

    Connections {
        target: list.visible ? friendsListView.gameNetworkItem || null : null
        ignoreUnknownSignals: true

        function onFriendsChanged() {
            list.users = UserSearch.copyOf(friendsListView.gameNetworkItem.friends)
        }
    }
}

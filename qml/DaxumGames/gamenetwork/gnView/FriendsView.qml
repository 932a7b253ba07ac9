import QtQuick

// The player's friends to pick one from, under a header: a click on a row chooses the
// friend, its "Challenge" button challenges them.
Item {
    id: friendsView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property alias friendItemDelegate: friendList.delegate
    property alias friendHeaderDelegate: header.sourceComponent
    property alias friendList: friendList
    // Shows the list's grey background.
    property bool debugMode: true

    signal friendClicked(var friendData)
    signal challengeFriendClicked(var friendData)

    Column {
        anchors.fill: parent

        Loader {
            id: header

            width: friendsView.width
            sourceComponent: FriendListHeaderDelegate {}
        }

        ZMListView {
            id: friendList

            width: friendsView.width
            height: friendsView.height - header.height
            clip: true
            model: friendsView.gameNetworkItem ? friendsView.gameNetworkItem.friends : []
            backgroundRectVisible: friendsView.debugMode
            delegate: FriendListItemDelegate {}
        }
    }
}

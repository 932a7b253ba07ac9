import QtQuick
import "../../gnView" as GnView
import "../../../gui"
import "UserSearch.js" as UserSearch

// A search field over the users the game network's user search found, with "Show more..."
// for the next page. It holds a private copy of the result, taken in only while shown;
// the embedding view makes the rows from `users` and supplies their delegate.
Item {
    id: userSelectorView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var users
    property var pageMetaData
    property alias userItemDelegate: userListView.delegate
    property alias userItemModel: userListView.model
    property alias userHeaderDelegate: userListHeader.sourceComponent
    readonly property var search: UserSearch.newSearch()

    function searchUsers() {
        UserSearch.start(gameNetworkItem, search, UserSearch.plainQuery(query.text))
    }

    onVisibleChanged: {
        if (visible)
            searchUsers()
    }

    Connections {
        target: userSelectorView.visible ? userSelectorView.gameNetworkItem || null : null
        ignoreUnknownSignals: true

        // The paging record first, so that the embedding view sees it when `users` changes.
        function onUserSearchResultChanged() {
            const taken = UserSearch.takeResult(userSelectorView.gameNetworkItem, userSelectorView.search,
                                                userSelectorView.pageMetaData)
            userSelectorView.pageMetaData = taken.pageMetaData
            userSelectorView.users = taken.users
        }
    }

    Loader {
        id: userListHeader

        width: parent.width
        sourceComponent: Item {}
    }

    GameTextField {
        id: query

        objectName: "query"
        anchors.top: userListHeader.bottom
        anchors.topMargin: dp(16)
        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: sendButton.left
        anchors.rightMargin: dp(16)
        font.pixelSize: sp(16)
        placeholderText: qsTr("Search...") + translation.language
        onAccepted: userSelectorView.searchUsers()
    }

    ActionButton {
        id: sendButton

        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: query.verticalCenter
        backgroundColor: tintColor
        radius: 4
        text: qsTr("Search") + translation.language
        textSize: sp(20)
        onClicked: userSelectorView.searchUsers()
    }

    Column {
        id: cellList

        anchors.top: query.bottom
        anchors.topMargin: dp(16)
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 1

        GnView.ZMListView {
            id: userListView

            objectName: "userListView"
            width: cellList.width
            height: cellList.height
            backgroundRect.color: "white"
            backgroundRect.opacity: 1
            clip: true
            bottomDelegate: userSelectorView.pageMetaData && userSelectorView.pageMetaData.showLoadMoreButton === true
                            ? loadMoreDelegate : null
        }
    }

    Component {
        id: loadMoreDelegate

        FriendsLoadMoreDelegate {
            onLoadMoreClicked: UserSearch.loadMore(userSelectorView.gameNetworkItem, userSelectorView.search)
        }
    }
}

import QtQuick
import Daxum
import "../../multiplayer/view/UserSearch.js" as UserSearch

// A search row over the users the game network's user search found, with "Show more..."
// for the next page. The query is the filter form, which also matches the users' custom
// data. It holds a private copy of the result, taken in only while shown; the page
// makes the rows from `users` and supplies their delegate.
Item {
    id: userSearchView

    property var gameNetworkItem: socialViewItem.gameNetworkItem
    // An empty field searches only for users that have custom data.
    property bool filterToUsersWithCustomData: false
    property bool autoLoadWhenVisible: false
    property var users
    property var pageMetaData
    property alias userItemDelegate: userListView.delegate
    // The list's model. Held here as the script list it is given, which the list reads as
    // such: written through to the list's model property, a result of hundreds of rows
    // became a native copy that each read of the model (the empty-list check on every
    // count change) turned back into a script list. None until the page gives rows: with an
    // empty list as its first value the list took the rows as a native copy all the same.
    property var userItemModel
    property alias userHeaderDelegate: userListHeader.sourceComponent
    readonly property var search: UserSearch.newSearch()

    function searchUsers() {
        UserSearch.start(gameNetworkItem, search, UserSearch.filterQuery(query.text, filterToUsersWithCustomData))
    }

    onVisibleChanged: {
        if (visible && autoLoadWhenVisible)
            searchUsers()
    }

    Connections {
        target: userSearchView.visible ? userSearchView.gameNetworkItem || null : null
        ignoreUnknownSignals: true

        // The paging record first, so that the page sees it when `users` changes.
        function onUserSearchResultChanged() {
            const taken = UserSearch.takeResult(userSearchView.gameNetworkItem, userSearchView.search,
                                                userSearchView.pageMetaData)
            userSearchView.pageMetaData = taken.pageMetaData
            userSearchView.users = taken.users
        }
    }

    Loader {
        id: userListHeader

        width: parent.width
        sourceComponent: Item {}
    }

    Row {
        id: searchRow

        anchors.top: userListHeader.bottom
        width: parent.width
        height: dp(Theme.navigationBar.height)

        Rectangle {
            id: fieldArea

            width: searchRow.width - sendWrapper.width
            height: searchRow.height
            color: "#f8f8f8"

            Rectangle {
                objectName: "fieldFrame"
                anchors.centerIn: parent
                width: query.width + dp(16) + cancelButton.width
                height: sendButton.height
                color: "#fff"
                border.color: Theme.navigationBar.dividerColor
                border.width: px(1)
                radius: sendButton.radius
            }

            TextInput {
                id: query

                objectName: "query"
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Search")
                x: dp(24)
                width: fieldArea.width - dp(48) - cancelButton.width
                height: fieldArea.height
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: sp(16)
                verticalAlignment: TextInput.AlignVCenter
                color: socialViewItem.bodyColor
                clip: true
                onAccepted: _private.searchFromControl()
            }

            SocialActionButton {
                id: cancelButton

                objectName: "cancelButton"
                anchors.left: query.right
                anchors.verticalCenter: parent.verticalCenter
                visible: query.activeFocus || query.text !== ""
                color: "#ddd"
                textColor: "#bbb"
                radius: width / 2
                text: IconType.remove
                font.family: Theme.iconFont.name
                textSize: sp(10)
                paddingHorizontal: dp(8)
                paddingVertical: dp(8)
                onClicked: {
                    query.text = ""
                    _private.searchFromControl()
                }
            }
        }

        Rectangle {
            id: sendWrapper

            width: sendButton.width + dp(16)
            height: searchRow.height
            color: "#f8f8f8"

            SocialActionButton {
                id: sendButton

                objectName: "sendButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                color: socialViewItem.tintColor
                radius: width / 2
                text: IconType.search
                font.family: Theme.iconFont.name
                paddingHorizontal: dp(8)
                paddingVertical: dp(8)
                onClicked: _private.searchFromControl()
            }
        }
    }

    Rectangle {
        width: parent.width
        height: px(1)
        anchors.bottom: searchRow.bottom
        color: Theme.navigationBar.dividerColor
    }

    Column {
        id: cellList

        anchors.top: searchRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 1

        AppListView {
            id: userListView

            objectName: "userListView"
            model: userSearchView.userItemModel
            width: cellList.width
            height: cellList.height
            footer: userSearchView.pageMetaData && userSearchView.pageMetaData.showLoadMoreButton === true
                    ? loadMoreFooter : null
        }
    }

    Component {
        id: loadMoreFooter

        FriendsLoadMore {
            onLoadMoreClicked: UserSearch.loadMore(userSearchView.gameNetworkItem, userSearchView.search)
        }
    }

    QtObject {
        id: _private

        // The field gives up its focus first, so that the clear button hides with an empty field.
        function searchFromControl() {
            query.focus = false
            userSearchView.searchUsers()
        }
    }
}

import QtQuick
import Daxum 4.0 as Daxum
import "../../gnView" as GnView
import "../../../gui"
import "FriendRows.js" as FriendRows
import "UserSearch.js" as UserSearch

// The choice of players to invite: the player's friends and friend requests while the
// search field is empty, else the users the search found. A press on a row picks the user
// (the row leaves the list, a chip shows it in the bar above); a press on the chip gives
// the user back. The lists are private copies, because the picks are marked in them.
Item {
    id: friendsSelectorView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined
    property int maxSelectionCount: multiplayerItem ? multiplayerItem.playerCount - 1 : 0
    property bool singleSelection: false
    // Records {id} shown as picked whenever the list is prepared.
    property var selected
    property var friends
    property var searchResult
    // The picked user records, in the order they were picked.
    property var fullList: []
    property var pageMetaData
    property bool displayFriends: true
    // The user the friend-request dialog is open for; -1 while none is open.
    property int shownAddFriendDialog: -1
    readonly property var search: UserSearch.newSearch()

    signal cellSelected(var cell)

    function searchUsers() {
        if (query.text === "") {
            displayFriends = true
            if (friends)
                searchResult = friends
            gameNetworkItem.api.getFriendsWithUnconfirmed()
        } else {
            displayFriends = false
            UserSearch.start(gameNetworkItem, search, UserSearch.plainQuery(query.text))
        }
    }

    // [{name, userId}] of the picked users, for the invitations.
    function getSelected() {
        return (fullList || []).map(record => ({"name": FriendRows.displayName(gameNetworkItem, record.name),
                                                "userId": record.id}))
    }

    function isMe(modelData) {
        return FriendRows.isMe(gameNetworkItem, modelData)
    }

    // Marked before the dialog opens: on the desktop its answer comes before the call returns.
    function showFriendRequestDialog(id, title, description, placeholder) {
        shownAddFriendDialog = id
        Daxum.NativeUtils.displayTextInput(title, description || "", placeholder || "", "")
    }

    function hasId(records, id) {
        return !!records && records.some(record => record.id === id)
    }

    function invitedIds() {
        const players = multiplayerItem && multiplayerItem.players ? multiplayerItem.players : []
        return players.filter(player => player && player.invited).map(player => ({"id": player.userId}))
    }

    // Invited users and picks are hidden; the rows are made anew from the sorted list.
    function prepareList() {
        if (!searchResult) {
            searchList.model = []
            return
        }
        pageMetaData = displayFriends ? undefined : UserSearch.pagingRecord(gameNetworkItem, undefined)
        const invited = invitedIds()
        for (const record of searchResult) {
            if (record.selected === undefined)
                record.selected = hasId(invited, record.id)
            if (hasId(selected, record.id) || hasId(fullList, record.id))
                record.selected = true
        }
        gameNetworkItem.sortUserListByStatusAndName(searchResult)
        searchList.model = []
        searchList.model = searchResult
    }

    // Preparing the list hides the picked row.
    function pick(record) {
        if (isMe(record))
            return
        if (singleSelection)
            cellSelected(record)
        if (fullList === undefined)
            fullList = []
        if (fullList.length >= maxSelectionCount)
            return
        fullList = fullList.concat([record])
        prepareList()
    }

    // The pick is dropped first, so that preparing the list shows its row again.
    function unpick(chip) {
        fullList = fullList.filter(record => record.id !== chip.id)
        for (const record of searchResult || []) {
            if (record.id === chip.id)
                record.selected = false
        }
        prepareList()
    }

    function runAction(action, record, button) {
        if (action.type === FriendRows.accept) {
            gameNetworkItem.sendFriendResponse(record.id, () => {
                button.visible = false
                searchUsers()
            })
        } else if (action.type === FriendRows.addFriend) {
            button.visible = false
            showFriendRequestDialog(record.id, qsTr("Send Friend Request"),
                                    qsTr("Introduce yourself and why you want to become friends:"), "")
        }
    }

    onSearchResultChanged: prepareList()
    onVisibleChanged: {
        if (visible)
            searchUsers()
    }

    Connections {
        target: friendsSelectorView.visible ? friendsSelectorView.gameNetworkItem || null : null
        ignoreUnknownSignals: true

        function onUserAuthenticated() {
            query.text = ""
            friendsSelectorView.searchUsers()
        }

        function onFriendsChanged() {
            if (!friendsSelectorView.displayFriends)
                return
            friendsSelectorView.friends = UserSearch.copyOf(friendsSelectorView.gameNetworkItem.friends)
            friendsSelectorView.searchResult = friendsSelectorView.friends
        }

        function onUserSearchResultChanged() {
            if (friendsSelectorView.displayFriends)
                return
            friendsSelectorView.searchResult = UserSearch.takeResult(friendsSelectorView.gameNetworkItem,
                                                                     friendsSelectorView.search, undefined).users
        }
    }

    // Every screen that listens gets every answer; only the one that opened the dialog acts.
    // A cancelled dialog rebuilds the rows, so that the hidden "Add as Friend" returns.
    Connections {
        target: Daxum.NativeUtils

        function onTextInputFinished(accepted, enteredText) {
            const userId = friendsSelectorView.shownAddFriendDialog
            if (userId <= 0)
                return
            friendsSelectorView.shownAddFriendDialog = -1
            if (accepted)
                friendsSelectorView.gameNetworkItem.sendFriendRequest(userId, enteredText,
                                                                      () => friendsSelectorView.searchUsers())
            else
                friendsSelectorView.searchUsers()
        }
    }

    Item {
        id: hintRow

        width: parent.width
        height: hint.height

        HintView {
            id: hint

            objectName: "hint"
            textSize: sp(12)
            text: (friendsSelectorView.maxSelectionCount > 1
                   ? qsTr("Invite up to %n players to play with you.", "", friendsSelectorView.maxSelectionCount)
                   : qsTr("Invite a player to play with you.")) + translation.language
        }
    }

    GameTextField {
        id: query

        objectName: "query"
        anchors.top: hintRow.bottom
        anchors.topMargin: dp(4)
        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: sendButton.left
        anchors.rightMargin: dp(16)
        font.pixelSize: sp(16)
        placeholderText: qsTr("Search...") + translation.language
        onAccepted: friendsSelectorView.searchUsers()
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
        onClicked: friendsSelectorView.searchUsers()
    }

    GnView.ZMHorizontalListView {
        id: cellSelectedListRepeater

        objectName: "cellSelectedListRepeater"
        anchors.top: query.bottom
        anchors.topMargin: dp(16)
        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        height: friendsSelectorView.singleSelection ? 0
              : playerSelectionText.visible ? Math.max(dp(44), playerSelectionText.height + dp(16)) : dp(44)
        backgroundRect.color: "white"
        backgroundRect.opacity: 1
        clip: true
        model: friendsSelectorView.fullList
        delegate: Cell {
            color: separatorColor
            radius: 8
            text: FriendRows.displayName(friendsSelectorView.gameNetworkItem, modelData.name)
            width: textWidth + dp(32)
            seperator: false
            selectable: false
            toggleChecked: false
            onClicked: friendsSelectorView.unpick(modelData)
        }

        Text {
            id: playerSelectionText

            objectName: "playerSelectionText"
            anchors.centerIn: parent
            width: parent.width - dp(16)
            visible: !friendsSelectorView.fullList || !friendsSelectorView.fullList.length
            font.pixelSize: sp(12)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            text: noteText() + translation.language

            function noteText() {
                const shown = friendsSelectorView.displayFriends ? friendsSelectorView.friends
                                                                 : friendsSelectorView.searchResult
                if (!shown || !shown.length)
                    return qsTr("No players selected. Search for players above or use the auto matching.")
                return friendsSelectorView.displayFriends
                        ? qsTr("No players selected. Click on a friend to invite for this match.")
                        : qsTr("No players selected. Click on a player to invite for this match.")
            }
        }
    }

    GnView.GnViewFacebookButton {
        id: connectFacebook

        anchors.top: cellSelectedListRepeater.bottom
        width: friendsSelectorView.width
        paddingTop: 0
    }

    GnView.ZMListView {
        id: searchList

        objectName: "searchList"
        anchors.top: connectFacebook.visible ? connectFacebook.bottom : cellSelectedListRepeater.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundRect.color: "white"
        backgroundRect.opacity: 1
        clip: true
        model: []
        delegate: ActionCell {
            readonly property var content: FriendRows.selectorRow(friendsSelectorView.gameNetworkItem, modelData)

            width: viewWidth
            height: modelData.selected ? 0 : dp(48)
            visible: !modelData.selected
            text: FriendRows.displayName(friendsSelectorView.gameNetworkItem, modelData.name)
            subtext: content.subText
            defaultAction: content.action
            onClicked: friendsSelectorView.pick(modelData)
            onActionClicked: action => friendsSelectorView.runAction(action, modelData, actionButton)
        }
        bottomDelegate: friendsSelectorView.pageMetaData && friendsSelectorView.pageMetaData.showLoadMoreButton === true
                        ? loadMoreDelegate : null
    }

    Component {
        id: loadMoreDelegate

        FriendsLoadMoreDelegate {
            onLoadMoreClicked: UserSearch.loadMore(friendsSelectorView.gameNetworkItem, friendsSelectorView.search)
        }
    }
}

import QtQuick
import "PrettyDate.js" as PrettyDate
import "InboxRules.js" as InboxRules
import "../../../../Daxum/core/PlacedDensity.js" as PlacedDensity

// The multiplayer screens under one title bar: matchmaking, picking players to invite,
// friends, adding friends, the inbox, a chat and the received invitations. show() picks
// the screen; the multiplayer client counts its pending requests in loadingCounter for
// the bar's loading line; push notifications go to the notification bar or the chat with
// the sender. The screens and their parts read the colours and fonts below by name.
Item {
    id: multiplayerView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined
    // A single pick in the friends selector fills the slot after this one.
    property int singleEntry: 0
    property int viewHeight: Math.trunc(height - navbar.height)
    property int viewWidth: width

    property color tintColor: "#f05352"
    property color tintLightColor: Qt.tint(Qt.lighter(tintColor, 1.2), "#50FFFFFF")
    property color tintTransparentColor: Qt.rgba(tintLightColor.r, tintLightColor.g, tintLightColor.b, 0.5)
    property color tintContrastColor: "#34e643"
    property color tintUltraLightColor: Qt.lighter(tintLightColor, 1.2)
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#f4f4f4"
    // Read once, when the view is created; "" loads no icon font (the game brings its own).
    property string iconFontSource: "../../../../Daxum/resources/fa.ttf"
    property FontLoader iconFont: null
    property string iconFontName: iconFont && iconFont.name ? iconFont.name : "FontAwesome"
    property alias headerFont: headerFont
    property alias navbar: navbar

    // Requests out; the bar's loading line runs while it is above 0.
    property int loadingCounter: 0
    // The game's own state before it showed the view; kept for the game only.
    property string initialStateBeforeShow

    property alias matchmakingView: matchMakingView
    property alias friendSelectorView: friendsSelectorView
    property alias friendsView: friendsView
    property alias addFriendsView: addFriendsView
    property alias inboxView: inboxView
    property alias chatView: chatView
    property alias invitesView: invitesView

    // The game makes the view visible.
    signal showCalled()
    // Back where there is no game to leave: the game hides the view.
    signal backClicked()

    // Density units of every screen of the view: inside a game scene they make up for the
    // scene's scale; a view placed beside the scenes takes the window's own density.
    readonly property var _placedDensity: PlacedDensity.of(multiplayerView, typeof getApplication === "function"
                                                                            ? getApplication() : null)

    function dp(value) {
        return _placedDensity ? _placedDensity.dp(value) : value
    }

    function sp(value) {
        return _placedDensity ? _placedDensity.sp(value) : value
    }

    // newState: one of the states; initialState: the game's own state to return to. Both
    // optional; the view's visibility is the game's.
    function show(newState, initialState) {
        if (initialState)
            initialStateBeforeShow = initialState
        if (newState)
            state = newState
        showCalled()
    }

    // utcDateStr: a service time stamp; returns its {time, date} texts as of now.
    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    // Whether the chat with the push's sender is on screen.
    function canHandlePush(data) {
        return visible && state === "chat" && chatView.userId === String(data.sender)
    }

    // A push brings news to the open chat or inbox.
    function handleNotificationReceived(message, data) {
        if (state === "chat")
            chatView.refreshMessages()
        else if (state === "inbox")
            inboxView.refreshConversations()
    }

    function titleText() {
        switch (state) {
        case "friendsSelector": return qsTr("Select Players to Invite")
        case "invites": return qsTr("Invites")
        case "friends": return qsTr("Friends")
        case "addFriends": return qsTr("Add Friends")
        case "inbox": return qsTr("Home")
        // Back leads there; the chat shows its partner over the bar.
        case "chat": return qsTr("Inbox")
        default: return qsTr("Matchmaking")
        }
    }

    function barActions() {
        if (state === "friends")
            return [{ "text": qsTr("+"), "action": () => show("addFriends") }]
        return []
    }

    function goBack() {
        switch (state) {
        case "friendsSelector":
            multiplayerItem.invitePlayers(friendsSelectorView.getSelected())
            show("match")
            break
        case "addFriends":
            show("friends")
            break
        case "chat":
            show("inbox")
            break
        default:
            leaveGameOrView()
        }
    }

    // While the client connects or after it failed there is no game to leave either, so
    // back leaves the view instead of doing nothing.
    function leaveGameOrView() {
        const client = multiplayerItem
        const states = client.stateEnum
        if (client.isInState(states.uninitialized) || client.isInState(states.init)
                || client.isInState(states.failed))
            backClicked()
        else
            client.leaveGame()
    }

    // invitation: its data names the room and may carry the inviter's number of players.
    function joinInvitedGame(invitation) {
        multiplayerItem.room = invitation.room
        const playerCount = invitation.additionalData ? invitation.additionalData.playerCount : undefined
        if (playerCount)
            multiplayerItem.playerCount = playerCount
        show("join")
    }

    anchors.fill: parent ? parent.gameWindowAnchorItem || parent : undefined
    state: "match"
    states: [
        State { name: "match" },
        State { name: "randomMatch" },
        State { name: "join" },
        State { name: "friendsSelector" },
        State { name: "invites" },
        State { name: "friends" },
        State { name: "addFriends" },
        State { name: "inbox" },
        State { name: "chat" }
    ]

    onLoadingCounterChanged: {
        if (loadingCounter < 0)
            loadingCounter = 0
    }

    // Before a game the picks and invitations of an earlier visit are gone.
    onVisibleChanged: {
        if (visible && !multiplayerItem.initialized) {
            friendsSelectorView.fullList = []
            multiplayerItem.clearInvites()
        }
    }

    Component.onCompleted: {
        if (iconFontSource !== "")
            iconFont = iconFontComponent.createObject(multiplayerView, { "source": Qt.resolvedUrl(iconFontSource) })
    }

    Component {
        id: iconFontComponent

        FontLoader {}
    }

    FontLoader {
        id: headerFont

        source: "../../gnView/fonts/Dosis-Regular.ttf"
    }

    Connections {
        target: multiplayerView.multiplayerItem || null
        ignoreUnknownSignals: true

        function onNotificationReceived(message, additionalData, isActive) {
            const client = multiplayerView.multiplayerItem
            if (!client.handleNotificationInternal)
                return
            if (!client.notificationBar)
                client.showChat(additionalData["sender"], additionalData["sender_name"])
            else if (!multiplayerView.canHandlePush(additionalData) || client.displayNotificationInActiveUser)
                client.notificationBar.display(message, additionalData, isActive)
            multiplayerView.handleNotificationReceived(message, additionalData)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Navbar {
        id: navbar

        titleText: multiplayerView.titleText() + translation.language
        actions: multiplayerView.barActions()
        loading: multiplayerView.loadingCounter > 0
        onBackAction: multiplayerView.goBack()
    }

    MatchMakingView {
        id: matchMakingView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: ["match", "randomMatch", "join"].includes(multiplayerView.state)
        gameNetworkItem: multiplayerView.gameNetworkItem
        onSlotSelected: multiplayerView.show("friendsSelector")
        onVisibleChanged: {
            if (!visible)
                return
            if (multiplayerView.state === "randomMatch")
                multiplayerView.multiplayerItem.createGame()
            else if (multiplayerView.state === "join")
                multiplayerView.multiplayerItem.joinGame()
        }
    }

    FriendsSelectorView {
        id: friendsSelectorView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "friendsSelector"
        gameNetworkItem: multiplayerView.gameNetworkItem
        onCellSelected: cell => {
            const slot = multiplayerView.multiplayerItem.players[multiplayerView.singleEntry + 1]
            slot.userId = cell.id
            slot.nickName = multiplayerView.gameNetworkItem.getDisplayNameFromUserName(cell.name)
            slot.invited = true
            multiplayerView.show("match")
        }
    }

    FriendsListView {
        id: friendsView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "friends"
        gameNetworkItem: multiplayerView.gameNetworkItem
    }

    AddFriendsView {
        id: addFriendsView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "addFriends"
        gameNetworkItem: multiplayerView.gameNetworkItem
    }

    InboxView {
        id: inboxView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "inbox"
        gameNetworkItem: multiplayerView.gameNetworkItem
        onInboxItemPressed: data => {
            chatView.userName = InboxRules.partnerName(multiplayerView.gameNetworkItem, data)
            chatView.userId = String(data.user.id)
            chatView.userData = data
            multiplayerView.show("chat")
        }
    }

    ChatView {
        id: chatView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "chat"
        gameNetworkItem: multiplayerView.gameNetworkItem
        onActionPressed: (action, data) => {
            if (action === "confirm")
                multiplayerView.gameNetworkItem.sendFriendResponse(data)
            else if (action === "play")
                multiplayerView.joinInvitedGame(data)
        }
    }

    InvitesView {
        id: invitesView

        y: navbar.height
        width: multiplayerView.viewWidth
        height: multiplayerView.viewHeight
        visible: multiplayerView.state === "invites"
        gameNetworkItem: multiplayerView.gameNetworkItem
        // Also while the view is being made, before it has its client.
        onVisibleChanged: {
            if (multiplayerView.gameNetworkItem)
                multiplayerView.gameNetworkItem.api.getInvites()
        }
        onAcceptInviteClicked: inviteData => multiplayerView.joinInvitedGame(inviteData.data)
    }
}

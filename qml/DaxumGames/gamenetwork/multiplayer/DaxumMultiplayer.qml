import QtQuick
import "MultiplayerLogic.js" as Logic
import "Matchmaking.js" as Matchmaking
import "Invitations.js" as Invitations
import "MessagesAndTurns.js" as Turns
import "photon/PhotonClient.js" as PhotonClient

// The multiplayer client of a game: joins the real-time service's lobby, joins or creates
// rooms, keeps the player slots (human, invited and "Auto" players) with one leader,
// publishes the room's shared state, carries messages and turns, handles invitations and
// push notifications, and offers an offline single-player game.
Item {
    id: multiplayer

    // --- state, slots and room ---------------------------------------------------------------

    // One of the texts of `stateEnum`.
    state: stateEnum.uninitialized
    // The state constants.
    readonly property MultiplayerState stateEnum: MultiplayerState {}
    // Number of slots of a game; a change rebuilds the slot list when its length differs.
    property int playerCount: 0
    // Slots that are not disabled.
    readonly property int enabledPlayerCount: internal.enabledPlayerCount
    // The slot list, in turn order; slot 0 is the local player.
    readonly property var players: internal.players
    // Players to invite: user objects or objects with `userId` and `name`.
    property var invitees: []
    // A room has been joined.
    readonly property bool initialized: internal.initialized
    // Prefix of the service adapter's log lines.
    property string appName
    // The real-time service's application id; the game sets it (none is built in).
    property string appKey
    // Only clients with the same version text meet.
    property string appVersion: "1.0.0"
    // Region of the servers; clients of different regions never meet.
    property string region: "eu"
    // Milliseconds by which every sent message is delayed.
    property int latencySimulationTime: 0
    // Socket time-out of the service connections in milliseconds; 0 disables it.
    property int socketTimeoutMs: 0
    // An offline single-player game runs.
    readonly property bool singlePlayer: internal.singlePlayer
    // The game network item.
    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    // Name of the room to join or create, and of the room joined.
    property string room
    // Start automatically when all enabled slots are connected.
    property bool startGameWhenReady: false
    // The local player may take its turn.
    readonly property bool myTurn: internal.myTurn
    // The local player is the leader.
    readonly property bool amLeader: internal.amLeader
    // The slot whose turn it is.
    readonly property var activePlayer: internal.activePlayer
    // The leader's slot.
    readonly property var leaderPlayer: internal.leaderPlayer
    // Slot 0.
    readonly property var localPlayer: internal.localPlayer
    // User ids of the players in the room, as the service reports them.
    readonly property var connectedPlayers: internal.connectedPlayers
    // Slots still free for players who were not invited.
    readonly property int availablePlayerSlots: internal.availablePlayerSlots
    // Players may join a running game.
    property bool enableLateJoin: false
    // The room is open for joining.
    readonly property bool gameOpenForLateJoin: internal.gameOpenForLateJoin
    // A game has started and not been left.
    readonly property bool gameInProgress: internal.gameInProgress

    // --- reserved message codes --------------------------------------------------------------

    // The leader's answer: the user id whose turn starts.
    property int turnMessageResponseId: 127
    // Asks the leader for the next turn.
    property int nextTurnMessageId: 128
    // Asks the leader for the previous turn.
    property int previousTurnMessageId: 129
    // A player restarted the game.
    property int restartGameMessageId: 130
    // A player ended the game.
    property int endGameMessageId: 131
    // The leader enabled or disabled a slot.
    property int playerEnabledChangedMessageId: 132
    // The leader invited a player into a slot.
    property int playerInvitedMessageId: 133
    // The leader withdrew an invitation.
    property int playerUninvitedMessageId: 134

    // --- invitations and push notifications --------------------------------------------------

    // Text of every invitation.
    property string inviteMessage: qsTr("Let's Play a Game!")
    // The push item whose notifications are forwarded.
    property var pushItem: null
    // Application id of the internal push item; empty: no internal push item.
    property string pushKey
    // Extra push tag for telling apart several apps or brands.
    property string brand
    // The in-game notification bar; undefined: the default bar; null: no bar.
    property var notificationBar: undefined
    // Whether the screens handle notifications (bar or chat).
    property bool handleNotificationInternal: true
    // Show the bar also when the open chat shows the sender.
    property bool displayNotificationInActiveUser: false

    // --- matchmaking ---------------------------------------------------------------------------

    // Random join attempts after the first one before a room is created.
    property int maxJoinTries: 5
    // Below this number of listed rooms the ranking window widens five times as fast.
    property int fewRoomsThreshold: 5
    // Widening of the ranking window per attempt.
    property int joinRankingIncrease: 100
    // Filter random joins by the ranking window.
    property bool useRankingBasedMatchmaking: true
    // The ranking strategy offered to the profile screen.
    property var rankingStrategy: SimpleRanking {}
    // The game's room properties "C2" to "C9", set on every room this client creates.
    property var customFilterProperties: ({})
    // Extra filter text for random joins.
    property string filterSqlQuery
    // Build the extra filter from `customFilterProperties` instead of `filterSqlQuery`.
    property bool filterByValues: false
    // The lobby's room list.
    readonly property var rooms: internal.rooms
    // Players on the game servers.
    readonly property int playerCountOnServer: internal.playerCountOnServer
    // Players on the master server, looking for a game.
    readonly property int playerCountOnMasterServer: internal.playerCountOnMasterServer
    // Rooms in use, including invisible and full ones.
    readonly property int gameCountOnServer: internal.gameCountOnServer
    // The adapter's connection state number.
    readonly property int stateInternal: internal.stateInternal
    // The adapter's connection state name.
    readonly property string stateInternalName: internal.stateInternalName

    // --- screens -------------------------------------------------------------------------------

    // The multiplayer screens.
    property var multiplayerView
    readonly property var matchmakingView: Logic.viewMember(multiplayerView, "matchmakingView")
    readonly property var invitesView: Logic.viewMember(multiplayerView, "invitesView")
    readonly property var friendSelectorView: Logic.viewMember(multiplayerView, "friendSelectorView")
    readonly property var friendsView: Logic.viewMember(multiplayerView, "friendsView")
    readonly property var inboxView: Logic.viewMember(multiplayerView, "inboxView")
    readonly property var chatView: Logic.viewMember(multiplayerView, "chatView")

    // --- signals -------------------------------------------------------------------------------

    // A client error of the service, forwarded unchanged.
    signal error(int errorCode, string errorMessage)
    signal playerJoined(var player)
    // The slot after it became an Auto slot; the user who left is in its `oldUserId`.
    signal playerLeft(var player)
    signal gameStarted(bool gameRestarted)
    signal gameEnded()
    // All enabled slots are connected (raised on the leader).
    signal playersReady()
    signal gamePropertiesChanged(var changedGameProperties, bool byClient)
    // A room was joined; `invited` is its "invited" property.
    signal initFinished(var invited)
    signal initFailed(var reason)
    // Every incoming message; `player` is the sender's actor.
    signal messageReceived(var player, var code, var message)
    // The room that was left; `kicked` when the client had to leave.
    signal gameLeft(var room, bool kicked)
    signal turnStarted(var playerId)
    signal myTurnStarted()
    signal playerChanged(var player)
    signal invitesSent()
    signal notificationReceived(string message, var additionalData, bool isActive)

    // --- state, lobby, rooms -------------------------------------------------------------------

    // Whether `state` equals `checkState`; false for undefined or null.
    function isInState(checkState) {
        return checkState !== undefined && checkState !== null && state === checkState
    }

    // Joins the lobby only: the room list and statistics become available.
    function joinLobby() {
        Logic.joinLobbyOnly()
    }

    // Random matchmaking; creates a room when no room fits.
    function joinOrCreateGame() {
        Logic.joinOrCreateGame()
    }

    // Creates a room, for the invited players unless `sendInvitesToPlayers` is false.
    function createGame(sendInvitesToPlayers) {
        Logic.createGame(sendInvitesToPlayers)
    }

    // Joins the room named `room`.
    function joinGame() {
        Logic.joinGame()
    }

    // Starts an offline game of the local player alone.
    function createSinglePlayerGame() {
        Logic.createSinglePlayerGame()
    }

    // Starts the game now; an omitted `keepRoomOpen` takes `enableLateJoin`.
    function forceStartGame(keepRoomOpen) {
        Logic.forceStartGame(keepRoomOpen)
    }

    // Leaves the room or ends the single-player game; nothing in states "0", "1" and "4".
    function leaveGame() {
        Logic.leaveGame(false)
    }

    // The first slot with that user id, else null.
    function getPlayerForUserId(userId) {
        return Logic.getPlayerForUserId(userId)
    }

    // Calls `callback` at once when the local player is the leader.
    function leaderCode(callback) {
        if (amLeader && typeof callback === "function")
            callback()
    }

    // --- room properties -----------------------------------------------------------------------

    // Writes a property of the current room, shared with its players.
    function setCustomGameProperty(name, value) {
        Logic.setCustomGameProperty(name, value)
    }

    // A property of the current room, `elseValue` when it is not set.
    function getCustomGamePropertyOrElse(name, elseValue) {
        return Logic.getCustomGamePropertyOrElse(name, elseValue)
    }

    // All properties of the current room.
    function getCustomGameProperties() {
        return Logic.getCustomGameProperties()
    }

    // --- matchmaking ---------------------------------------------------------------------------

    // Open listed rooms whose custom properties equal every member of `properties`.
    function countOpenRoomsWithProperties(properties) {
        return Matchmaking.countOpenRooms(rooms, properties)
    }

    // --- messages and turns --------------------------------------------------------------------

    // Sends a game message to the other players of the room; nothing in a single-player game.
    function sendMessage(code, message) {
        Turns.sendMessage(code, message)
    }

    // Starts the turn of `playerId`, or of the next enabled slot.
    function triggerNextTurn(playerId) {
        Turns.triggerNextTurn(playerId)
    }

    // Starts the turn of `playerId`, or of the previous enabled slot.
    function triggerPreviousTurn(playerId) {
        Turns.triggerPreviousTurn(playerId)
    }

    // Sends a game message that also moves the turn forward.
    function sendNextTurnMessage(message) {
        Turns.sendNextTurnMessage(message)
    }

    // Sends a game message that also moves the turn back.
    function sendPreviousTurnMessage(message) {
        Turns.sendPreviousTurnMessage(message)
    }

    // Restarts the game on every client.
    function restartGame() {
        Turns.restartGame()
    }

    // Ends the game on every client.
    function endGame() {
        Turns.endGame()
    }

    // Disables slot `index` (leader only).
    function disablePlayer(index) {
        Turns.disablePlayer(index)
    }

    // Enables slot `index` (leader only).
    function enablePlayer(index) {
        Turns.enablePlayer(index)
    }

    // An incoming message from the actor with the number `actorNr`.
    function _receiveMessage(actorNr, code, content) {
        Turns.onMessage(actorNr, code, content)
    }

    // --- invitations ---------------------------------------------------------------------------

    // Sets the invited players and sends the invitations when a room is joined.
    function invitePlayers(inviteeList) {
        Invitations.invitePlayers(inviteeList)
    }

    // Withdraws the invitation of slot `index`.
    function uninvitePlayer(index) {
        Invitations.uninvitePlayer(index)
    }

    // Withdraws every waiting invitation.
    function clearInvites() {
        invitePlayers([])
    }

    // Sends one invitation message to the players of `inviteeList`.
    function sendInvites(inviteeList) {
        Invitations.sendInvites(inviteeList)
    }

    // The internal push item, the forwarding of notifications, the default bar and the
    // device tags.
    PushNotifications {
        multiplayerItem: multiplayer
    }

    // --- screens -------------------------------------------------------------------------------

    function showMatchmaking() {
        Logic.showView("match")
    }

    function showInvitesList() {
        Logic.showView("invites")
    }

    function showFriendSelector() {
        Logic.showView("friendsSelector")
    }

    function showInbox() {
        Logic.showView("inbox")
    }

    function showFriends() {
        Logic.showView("friends")
    }

    // Opens the chat with that user.
    function showChat(userId, username) {
        Logic.showChat(userId, username)
    }

    // The screens' loading line also runs while a game network request is out; a request
    // the transport drops without a reply ends as well.
    Connections {
        target: multiplayer.gameNetworkItem && multiplayer.gameNetworkItem.api
                ? multiplayer.gameNetworkItem.api : null
        ignoreUnknownSignals: true

        function onRequestStarted() {
            Logic.countLoading(1)
        }

        function onResponseFinished() {
            Logic.countLoading(-1)
        }

        function onError() {
            Logic.countLoading(-1)
        }

        function onRequestDropped() {
            Logic.countLoading(-1)
        }
    }

    // --- internal ------------------------------------------------------------------------------

    // Variance of the ranking window for random join attempt `tryNumber`; below 0 ends them.
    function getVariance(currentRanking, tryNumber) {
        return Matchmaking.variance(multiplayer, tryNumber)
    }

    // The state behind the read-only properties; the service adapter writes into it too.
    readonly property QtObject internal: QtObject {
        // The service adapter, created on first use.
        property var client: null
        // The item is complete: a change of playerCount rebuilds the slots.
        property bool completed: false
        property Component slotComponent: Component {
            MultiplayerUser {}
        }

        // The adapter finds this item as `multiplayer` in this document's scope.
        function createClient() {
            return new PhotonClient.GameLoadBalancingClient(multiplayer.appName, multiplayer.appKey,
                                                            multiplayer.appVersion)
        }
        // No turns may be triggered.
        property bool gameStopped: false
        property int enabledPlayerCount: multiplayer.playerCount
        property var players: []
        property bool initialized: false
        property bool myTurn: false
        property bool amLeader: false
        property var activePlayer: undefined
        property var localPlayer: multiplayer.gameNetworkItem ? multiplayer.gameNetworkItem.user : undefined
        property var leaderPlayer: null
        property var connectedPlayers: []
        property int availablePlayerSlots: enabledPlayerCount
        property bool gameOpenForLateJoin: multiplayer.enableLateJoin
        property bool gameInProgress: false
        property bool singlePlayer: false
        property var rooms: []
        property int playerCountOnServer: 0
        property int playerCountOnMasterServer: 0
        property int gameCountOnServer: 0
        property int stateInternal: 0
        property string stateInternalName
    }

    // The log sink of the multiplayer code.
    readonly property ConsoleDelegate gConsole: ConsoleDelegate {}

    onPlayerCountChanged: Logic.playerCountChanged()
    Component.onCompleted: Logic.completed()
    Component.onDestruction: Logic.dropClient()
}

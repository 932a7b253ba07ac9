import QtQuick

// The matchmaking screen: the slots of the next game (the local player, a divider, the
// other slots), a status line following the multiplayer client's state, and the buttons
// to pick players, join a quick match, create a game or, as host, start it. After a
// failed attempt the buttons are offered again under the reason, so the player can retry.
Item {
    id: matchMakingView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined
    readonly property var players: multiplayerItem ? multiplayerItem.players : undefined
    // Writing it replaces the text that follows the client's state.
    property alias text: statusLine.text
    // The last reason the client gave for a failed attempt.
    property string lastFailedReason
    // Players, Create Game and Join Game are offered before a game and again after a failed attempt.
    readonly property bool choosingPlayers: inState("uninitialized") || inState("failed")

    // A free or invited slot after the local one was pressed before a game exists;
    // number counts from players[1].
    signal slotSelected(var number, var modelData)

    function inState(name) {
        return !!multiplayerItem && multiplayerItem.state === multiplayerItem.stateEnum[name]
    }

    function getInfoText() {
        if (inState("uninitialized"))
            return qsTr("Please select the Players you want to play with.")
        if (inState("init") || inState("lobby"))
            return qsTr("Connecting...")
        if (inState("room")) {
            return multiplayerItem.amLeader
                    ? qsTr("You are the host of the new game.\nWait for other players or press \"Start Game\" to begin.")
                    : qsTr("Waiting for the host to start the game.")
        }
        if (inState("game"))
            return qsTr("Starting game...")
        if (inState("failed"))
            return lastFailedReason
        return ""
    }

    Connections {
        target: matchMakingView.multiplayerItem || null
        ignoreUnknownSignals: true

        function onInitFailed(reason) {
            if (reason)
                matchMakingView.lastFailedReason = reason
        }
    }

    Text {
        id: statusLine

        objectName: "statusLine"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 50
        y: slotRow.y / 2 - height / 2 + 5
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: bodyColor
        text: matchMakingView.getInfoText() + translation.language
    }

    Row {
        id: slotRow

        objectName: "slotRow"
        anchors.centerIn: parent
        spacing: 20

        PlayerView {
            player: matchMakingView.multiplayerItem ? matchMakingView.multiplayerItem.localPlayer : null
            ready: !!matchMakingView.multiplayerItem && matchMakingView.multiplayerItem.initialized
            clickable: false
        }

        PlayersDivider {}

        Repeater {
            model: Array.isArray(matchMakingView.players) ? matchMakingView.players.slice(1) : []

            PlayerView {
                readonly property bool initialized: matchMakingView.multiplayerItem.initialized

                player: modelData
                ready: initialized
                clickable: !!modelData && !modelData.connected && !initialized
                onClicked: {
                    if (!modelData.connected && !initialized)
                        matchMakingView.slotSelected(index, modelData)
                }
            }
        }
    }

    MatchMakingButton {
        id: createButton

        objectName: "createButton"
        anchors.right: parent.right
        text: qsTr("Create Game") + translation.language
        visible: matchMakingView.choosingPlayers
        onClicked: matchMakingView.multiplayerItem.createGame()
    }

    MatchMakingButton {
        id: startButton

        objectName: "startButton"
        anchors.right: parent.right
        width: createButton.width
        text: qsTr("Start Game") + translation.language
        visible: matchMakingView.inState("room") && matchMakingView.multiplayerItem.amLeader
        onClicked: matchMakingView.multiplayerItem.forceStartGame()
    }

    MatchMakingButton {
        id: joinButton

        objectName: "joinButton"
        anchors.right: createButton.left
        anchors.rightMargin: 10
        width: createButton.width
        text: qsTr("Join Game") + translation.language
        visible: matchMakingView.choosingPlayers && Array.isArray(matchMakingView.players)
                 && !!matchMakingView.players[1] && !matchMakingView.players[1].invited
        onClicked: matchMakingView.multiplayerItem.joinOrCreateGame()
    }

    MatchMakingButton {
        id: friendsButton

        objectName: "friendsButton"
        anchors.left: parent.left
        anchors.leftMargin: 30
        color: tintLightColor
        text: qsTr("Players") + translation.language
        visible: matchMakingView.choosingPlayers
        onClicked: matchMakingView.multiplayerItem.showFriendSelector()
    }

    // Sizes in plain pixels of the scene, like the rest of the screen.
    component MatchMakingButton: ActionButton {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.rightMargin: 30
        color: tintColor
        radius: 3
        paddingHorizontal: 8
        paddingVertical: 8
        textSize: 14
    }
}

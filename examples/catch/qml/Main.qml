import QtQuick
import Daxum

// Catch: crates fall from the sky; move the basket with the arrow keys and catch as
// many as you can. A crate that reaches the ground is lost. The best score is kept on
// the game network too, so it follows the player to another device.
//
// Online, two players catch crates for 20 seconds: each sees the other's score, the
// host ends the match and both report their scores to the leaderboard. The menu opens
// the matchmaking, friends, invitations and inbox screens and the highscores. The
// servers are given by main.cpp; the screens, the multiplayer state and the match are
// printed as they change.
GameWindow {
    id: gameWindow

    property string gameNetworkAddress
    property int gameNetworkGameId
    property string gameNetworkSecret
    // The game stands still while one of its menu screens covers it.
    readonly property bool paused: multiplayerView.visible || socialView.visible

    activeScene: scene

    DaxumGameNetwork {
        id: gameNetwork

        gameId: gameWindow.gameNetworkGameId
        secret: gameWindow.gameNetworkSecret
        hostingUrl: gameWindow.gameNetworkAddress + "/api/"
        multiplayerItem: multiplayer
    }

    DaxumMultiplayer {
        id: multiplayer

        appKey: "catch"
        playerCount: 2
        gameNetworkItem: gameNetwork
        multiplayerView: multiplayerView
        onStateChanged: console.info("Multiplayer state:", state)
        onGameStarted: {
            multiplayerView.visible = false
            scene.forceActiveFocus()
            match.start()
        }
        onGameEnded: match.end()
        // A lost connection ends the match here too, and the matchmaking screen tells why.
        onGameLeft: (room, kicked) => {
            match.abandon()
            if (kicked)
                multiplayer.showMatchmaking()
        }
        onMessageReceived: (player, code, message) => match.receive(code, message)
        onPlayerLeft: {
            if (match.ending)
                match.abandon()
        }
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    Scene {
        id: scene

        // Drawn for a landscape scene: a portrait window shows it whole, letterboxed.
        width: 480
        height: 320

        Keys.forwardTo: [catcher.controller]

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4a90d9" }
                GradientStop { position: 1; color: "#b7dcf5" }
            }
        }

        PhysicsWorld {
            id: physicsWorld
            gravity.y: 9.81
            running: !gameWindow.paused
        }

        Ground {
            id: ground
            width: scene.width
            y: scene.height - height
        }

        Catcher {
            id: catcher
            x: (scene.width - width) / 2
            y: ground.y - height
            maximumX: scene.width - width
            paused: gameWindow.paused
            onCrateCaught: crate => {
                scoreBoard.score++
                match.reportCatch(scoreBoard.score)
                catchBurst.burstAt(crate.x + crate.width / 2, crate.y + crate.height / 2)
            }
        }

        CatchBurst {
            id: catchBurst
            anchors.fill: parent
        }

        // Over the crates, which the entity manager adds to the scene as they fall.
        ScoreBoard {
            id: scoreBoard
            z: 1
            x: 8
            y: 8
            gameNetworkItem: gameNetwork
            match: match
        }

        GameMenu {
            z: 1
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            visible: !match.running && !multiplayerView.visible && !socialView.visible
            multiplayer: multiplayer
            onHighscoresClicked: socialView.visible = true
        }

        Timer {
            readonly property real crateSize: 24

            interval: 1200
            running: !gameWindow.paused
            repeat: true
            onTriggered: entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("Crate.qml"), {
                x: Math.random() * (scene.width - crateSize), y: 0, rotation: 0,
                width: crateSize, height: crateSize
            })
        }

        OnlineMatch {
            id: match

            multiplayer: multiplayer
            gameNetwork: gameNetwork
            onStarted: scoreBoard.score = 0
            onEnded: multiplayer.leaveGame()
        }

        MultiplayerView {
            id: multiplayerView
            z: 2

            visible: false
            onStateChanged: console.info("Screen:", state)
            onShowCalled: visible = true
            onBackClicked: visible = false
        }
    }

    // Beside the scene, at the window's own scale, as a game's menus are.
    HighscoresView {
        id: socialView

        visible: false
        gameNetworkItem: gameNetwork
        multiplayerItem: multiplayer
    }
}

import QtQuick
import Daxum 4.0

// A game with the game network client (id gameNetwork, by which the view's parts find
// it) and the game network view. The client signs in at start to the server given
// by the properties (no game id: it stays signed out).
Scene {
    id: game

    property alias client: gameNetwork
    property alias view: view
    property int gameId
    property string secret
    property string hostingUrl
    // Properties of the game's achievements, one Achievement made from each.
    property var achievementSpecs
    readonly property var achievements: achievementSpecs
                                        ? achievementSpecs.map(spec => achievementComponent.createObject(game, spec))
                                        : undefined
    // Signed in, the first progress in, nothing left to send.
    readonly property bool settled: gameNetwork.authenticated && gameNetwork.userAchievementsInitiallySynced
                                    && !gameNetwork.waitingForResponse && gameNetwork.offlineSendingQueue.length === 0

    width: 480
    height: 320

    DaxumGameNetwork {
        id: gameNetwork

        gameId: game.gameId
        secret: game.secret
        hostingUrl: game.hostingUrl
        achievements: game.achievements
        gameNetworkView: view
    }

    GameNetworkView {
        id: view
    }

    Component {
        id: achievementComponent

        Achievement {}
    }
}

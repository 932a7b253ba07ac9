import QtQuick
import Daxum

// The score of this round and the best score of all rounds, which stays in the local
// store and on the game network; in a match also the opponent's score and the time left.
Column {
    id: scoreBoard

    property int score: 0
    property int bestScore: 0
    property DaxumGameNetwork gameNetworkItem
    property OnlineMatch match

    function keepBest(value) {
        if (value <= bestScore)
            return
        bestScore = value
        storage.setValue("bestScore", bestScore)
    }

    spacing: 2

    onScoreChanged: keepBest(score)
    Component.onCompleted: bestScore = storage.getValue("bestScore") || 0

    Text {
        text: qsTr("Score: %1").arg(scoreBoard.score)
        color: "white"
        font.pixelSize: 16
        font.bold: true
        Accessible.name: text
    }

    Text {
        text: qsTr("Best: %1").arg(scoreBoard.bestScore)
        color: "white"
        font.pixelSize: 12
        Accessible.name: text
    }

    Text {
        visible: !!scoreBoard.match && scoreBoard.match.running
        text: qsTr("Opponent: %1").arg(scoreBoard.match ? scoreBoard.match.opponentScore : 0)
        color: "white"
        font.pixelSize: 12
        Accessible.name: text
    }

    Text {
        visible: !!scoreBoard.match && scoreBoard.match.running
        text: qsTr("Time: %1 s").arg(scoreBoard.match ? scoreBoard.match.secondsLeft : 0)
        color: "white"
        font.pixelSize: 12
        Accessible.name: text
    }

    WebStorage {
        id: storage

        databaseName: "catch"
        gameNetworkItem: scoreBoard.gameNetworkItem
        // Another device's better score comes with the first sync.
        onInitiallyInServerSyncChanged: {
            if (initiallyInServerSync)
                scoreBoard.keepBest(getValue("bestScore") || 0)
        }
        // Another device stored a best while this one was offline: the better of the two
        // stays, here and on the game network.
        onWriteConflict: conflict => {
            const best = Math.max(scoreBoard.bestScore, Number(conflict.serverValue) || 0)
            scoreBoard.bestScore = best
            if (Number(conflict.value) !== best)
                setValue("bestScore", best)
        }
    }
}

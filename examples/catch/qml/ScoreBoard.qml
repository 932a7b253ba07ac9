import QtQuick
import Daxum

// The score of this round and the best score of all rounds, which stays in the local store.
Column {
    id: scoreBoard

    property int score: 0
    property int bestScore: 0

    spacing: 2

    onScoreChanged: {
        if (score <= bestScore)
            return
        bestScore = score
        storage.setValue("bestScore", bestScore)
    }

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

    Storage {
        id: storage
        databaseName: "catch"
    }
}

import QtQuick
import Daxum

// A match of two players: both catch crates for a while; each catch is sent to the other
// player, whose catches show as the opponent's score. When the time is up the leader
// ends the game for both, and each player reports the own score to the leaderboard.
Item {
    id: match

    required property DaxumMultiplayer multiplayer
    required property DaxumGameNetwork gameNetwork
    // The game's own message code, below the codes the multiplayer item keeps for itself.
    readonly property int catchCode: 1
    // Seconds.
    property int duration: 20
    property int score: 0
    property int opponentScore: 0
    readonly property bool running: clock.running
    property int secondsLeft: 0

    signal started()
    signal ended()

    function start() {
        score = 0
        opponentScore = 0
        secondsLeft = duration
        clock.start()
        console.info("Match started")
        started()
    }

    function reportCatch(newScore) {
        if (!running)
            return
        score = newScore
        multiplayer.sendMessage(catchCode, { "score": score })
    }

    function receive(code, message) {
        if (code !== catchCode || !running)
            return
        opponentScore = message.score
        console.info("Opponent score:", opponentScore)
    }

    function end() {
        if (!running)
            return
        clock.stop()
        console.info("Match ended, score:", score, "opponent:", opponentScore)
        gameNetwork.reportScore(score)
        ended()
    }

    Timer {
        id: clock

        interval: 1000
        repeat: true
        onTriggered: {
            match.secondsLeft = Math.max(0, match.secondsLeft - 1)
            if (match.secondsLeft === 0 && match.multiplayer.amLeader)
                match.multiplayer.endGame()
        }
    }
}

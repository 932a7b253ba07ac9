import QtQuick
import Daxum

// A match of two players: both catch crates for a while; each catch is sent to the other
// player, whose catches show as the opponent's score. When the time is up the leader
// ends the game for both, and each player reports the own score to the leaderboard.
//
// A catch made just before a player learns of the end is still on its way to the other
// one: at the end each player sends its final score after its last catch, and the match
// is over for a player once the opponent's final score has come (or the opponent left),
// so that both agree on both scores.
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
    // Stopped counting, waiting for the opponent's final score.
    property bool ending: false
    property bool opponentFinished: false

    signal started()
    signal ended()

    function start() {
        score = 0
        opponentScore = 0
        ending = false
        opponentFinished = false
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
        if (code !== catchCode || !(running || ending))
            return
        if (message.score !== opponentScore) {
            opponentScore = message.score
            console.info("Opponent score:", opponentScore)
        }
        if (message.final) {
            opponentFinished = true
            if (ending)
                finish()
        }
    }

    // The leader ended the game: no more catches count here; the match is over once the
    // opponent's final score has come.
    function end() {
        if (!running)
            return
        clock.stop()
        ending = true
        multiplayer.sendMessage(catchCode, { "score": score, "final": true })
        if (opponentFinished)
            finish()
    }

    // The connection is lost, or the opponent left before sending a final score: over at
    // once, with the scores known.
    function abandon() {
        if (!running && !ending)
            return
        clock.stop()
        finish()
    }

    function finish() {
        ending = false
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

import QtQuick
import QtTest
import Daxum
import "../../../examples/catch/qml" as Catch

// Two online matches of the catch example linked as the room server links them: each
// player's messages reach the other in the order sent, when the test delivers them. At the
// end both players agree on both scores, also when a catch was still on its way.
TestCase {
    id: testCase
    name: "OnlineMatch"

    Component {
        id: playerComponent

        Item {
            id: player

            readonly property alias match: match
            // Messages sent and not yet delivered, oldest first: {code, message}.
            property var outbox: []
            property var reported: []
            // [own score, opponent's score] when the match ended for this player.
            property var result: null

            DaxumMultiplayer {
                id: link

                function sendMessage(code, message) {
                    player.outbox.push({ "code": code, "message": message })
                }
            }

            DaxumGameNetwork {
                id: network

                function reportScore(score) {
                    player.reported.push(score)
                }
            }

            Catch.OnlineMatch {
                id: match

                multiplayer: link
                gameNetwork: network
                onEnded: player.result = [score, opponentScore]
            }
        }
    }

    function createPlayers() {
        const host = createTemporaryObject(playerComponent, testCase)
        const guest = createTemporaryObject(playerComponent, testCase)
        host.match.start()
        guest.match.start()
        return [host, guest]
    }

    function catches(player, count) {
        for (let i = 0; i < count; ++i)
            player.match.reportCatch(player.match.score + 1)
    }

    function deliver(from, to) {
        const messages = from.outbox
        from.outbox = []
        messages.forEach(sent => to.match.receive(sent.code, sent.message))
    }

    function test_bothAgreeOnBothScores_data() {
        return [
            { tag: "no catch at the end", lateCatches: 0 },
            // Caught before the guest learnt of the end; it reaches the host after the host's end.
            { tag: "a catch on its way at the end", lateCatches: 1 },
            { tag: "catches on their way at the end", lateCatches: 2 },
        ]
    }

    function test_bothAgreeOnBothScores(data) {
        const [host, guest] = createPlayers()
        catches(host, 2)
        catches(guest, 4)
        deliver(host, guest)
        deliver(guest, host)
        compare(host.match.opponentScore, 4)

        // The leader's time is up: its end goes out before the guest's last catches arrive.
        host.match.end()
        catches(guest, data.lateCatches)
        compare(host.result, null, "the host waits for the guest's final score")
        guest.match.end()
        catches(guest, 1)
        deliver(host, guest)
        deliver(guest, host)

        const guestScore = 4 + data.lateCatches
        compare(host.result, [2, guestScore])
        compare(guest.result, [guestScore, 2])
        compare([host.reported, guest.reported], [[2], [guestScore]])
        verify(!host.match.running && !host.match.ending && !guest.match.ending)
    }

    // An opponent that left without a final score does not keep the match open.
    function test_abandonedWhileWaitingEndsWithTheScoresKnown() {
        const [host, guest] = createPlayers()
        catches(guest, 3)
        deliver(guest, host)
        host.match.end()
        compare(host.result, null)
        host.match.abandon()
        compare(host.result, [0, 3])
        compare(host.reported, [0])
        host.match.abandon()
        compare(host.reported, [0], "ended once")
    }
}

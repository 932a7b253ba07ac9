import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The challenge screen against the emulator: the menu leads to the client's lists,
// which keep their rows until the reply replaces them; rows show both players of a
// finished challenge and "Accept" only on a friend's, names with markup as written;
// accepting sends one request and returns to the menu; the "Back" button exists only in
// debug mode.
Item {
    width: 480
    height: 320

    GameNetworkEmulator {
        id: emulator
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
    }

    MarkupTexts {
        id: markup
    }

    ChallengeView {
        id: challengeView

        anchors.fill: parent
    }

    TestCase {
        id: testCase
        name: "ChallengeView"
        when: windowShown

        property var userIds

        function initTestCase() {
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse, 10000)
            userIds = emulator.control("POST", "seed", {"users": [{"ref": "bo", "firstName": "Bo"},
                                                                  {"ref": "cy", "firstName": "Cy"}]}).users
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            challengeView.state = "challengeOverview"
            challengeView.debugMode = false
            gameNetwork.openChallenges = undefined
            gameNetwork.pendingChallengesOfFriends = undefined
            gameNetwork.challengeHistory = undefined
            emulator.control("DELETE", "requests")
        }

        function me() {
            return gameNetwork.user.userId
        }

        function seedChallenges(challenges) {
            return emulator.control("POST", "seed", {"challenges": challenges}).challenges
        }

        function sent(action) {
            return emulator.control("GET", "requests").map(entry => entry.request)
                           .filter(request => request.action === action)
        }

        function idle() {
            tryVerify(() => !gameNetwork.waitingForResponse, 10000)
        }

        function rows(list) {
            return Array.from(list.column.children).filter(child => child.objectName === "challengeRow")
        }

        function rowIds(list) {
            return rows(list).map(row => row.challenge.id)
        }

        function clickMenu(name) {
            mouseClick(findChild(challengeView, name))
        }

        function texts(row) {
            return ["challengerText", "versusText", "challengedText"].map(name => {
                const text = findChild(row, name)
                return text.visible ? text.text : null
            })
        }

        function test_open_challenges_keep_the_old_rows_until_the_reply() {
            const first = seedChallenges([{"challenger": userIds.bo, "challenged": me(), "key": "duel",
                                           "challengerScore": 40}])
            clickMenu("openChallengesButton")
            compare(challengeView.state, "openChallenges")
            tryVerify(() => gameNetwork.openChallenges !== undefined, 10000)
            const old = rowIds(challengeView.openChallengeList)
            verify(old.indexOf(first[0]) >= 0)

            const later = seedChallenges([{"challenger": userIds.cy, "challenged": me(), "key": "duel",
                                           "challengerScore": 50},
                                          // Its scores were deleted on the server.
                                          {"challenger": userIds.cy, "challenged": me(), "key": "duel"}])
            challengeView.state = "challengeOverview"
            const before = gameNetwork.openChallenges
            clickMenu("openChallengesButton")
            compare(rowIds(challengeView.openChallengeList), old)
            tryVerify(() => gameNetwork.openChallenges !== before, 10000)
            compare(rowIds(challengeView.openChallengeList), [later[0]].concat(old))
            compare(sent("get_user_challenges").map(request => [request.filter, request.state]),
                    [["as_challenged", "pending"], ["as_challenged", "pending"]])
            verify(challengeView.openChallengesItem.visible)
            verify(!challengeView.challengeHistoryItem.visible)
            idle()
        }

        function test_accept_only_on_a_friends_challenge() {
            const fromBo = seedChallenges([{"challenger": userIds.bo, "challenged": me(), "key": "duel",
                                            "challengerScore": 30}])[0]
            const fromMe = seedChallenges([{"challenger": me(), "challenged": userIds.bo, "key": "duel",
                                            "challengerScore": 20}])[0]
            clickMenu("pendingChallengesButton")
            tryVerify(() => gameNetwork.pendingChallengesOfFriends !== undefined, 10000)
            const mine = rows(challengeView.pendingChallengeList).filter(row => row.challenge.id === fromMe)
            compare(mine.length, 1)
            verify(!findChild(mine[0], "acceptButton").visible)

            challengeView.state = "challengeOverview"
            clickMenu("openChallengesButton")
            tryVerify(() => rowIds(challengeView.openChallengeList).indexOf(fromBo) >= 0, 10000)
            const friends = rows(challengeView.openChallengeList).filter(row => row.challenge.id === fromBo)
            verify(findChild(friends[0], "acceptButton").visible)
            compare(texts(friends[0]), ["Bo\n30.0", null, null])
            idle()
        }

        function test_accepting_sends_one_request_and_returns_to_the_menu() {
            const id = seedChallenges([{"challenger": userIds.cy, "challenged": me(), "key": "race",
                                        "challengerScore": 12}])[0]
            clickMenu("openChallengesButton")
            tryVerify(() => rowIds(challengeView.openChallengeList).indexOf(id) >= 0, 10000)
            idle()
            emulator.control("DELETE", "requests")
            const row = rows(challengeView.openChallengeList).filter(row => row.challenge.id === id)[0]
            mouseClick(findChild(row, "acceptButton"))
            compare(challengeView.state, "challengeOverview")
            verify(findChild(challengeView, "openChallengesButton").visible)
            idle()
            const accepts = sent("accept_challenge")
            compare(accepts.map(request => Number(request.challenge_id)), [id])
            compare(emulator.control("GET", "requests").length, 1)
        }

        function test_history_shows_both_players() {
            const id = seedChallenges([{"challenger": userIds.bo, "challenged": me(), "key": "duel", "state": "completed",
                                        "challengerScore": 7, "challengedScore": 9}])[0]
            clickMenu("challengeHistoryButton")
            compare(challengeView.state, "challengeHistory")
            tryVerify(() => rowIds(challengeView.challengeHistoryList).indexOf(id) >= 0, 10000)
            const row = rows(challengeView.challengeHistoryList).filter(row => row.challenge.id === id)[0]
            // The player has no name at the server yet.
            compare(texts(row), ["Bo\n7.0", "vs", "\n9.0"])
            verify(!findChild(row, "acceptButton").visible)
            idle()
        }

        function test_incomplete_records_data() {
            return [
                {"tag": "no challenger score", "record": {"id": 1, "state": "pending",
                                                          "challenger": {"id": 5, "name": "Bo"},
                                                          "challenger_score": null},
                 "texts": null},
                {"tag": "no challenger", "record": {"id": 2, "state": "pending", "challenger": null,
                                                    "challenger_score": {"value": "3.0"}},
                 "texts": ["\n3.0", null, null]},
                {"tag": "completed without the challenged player",
                 "record": {"id": 3, "state": "completed", "challenger": {"id": 5, "name": "Bo"},
                            "challenger_score": {"value": null}, "challenged": null, "challenged_score": null},
                 "texts": ["Bo\n", "vs", "\n"]},
                {"tag": "name missing", "record": {"id": 4, "state": "completed", "challenger": {"id": 5},
                                                   "challenger_score": {"value": "8.0"},
                                                   "challenged": {"id": 6, "name": "Cy"},
                                                   "challenged_score": {}},
                 "texts": ["\n8.0", "vs", "Cy\n"]},
            ]
        }

        function test_incomplete_records(data) {
            challengeView.state = "challengeHistory"
            gameNetwork.challengeHistory = [data.record]
            const shown = rows(challengeView.challengeHistoryList)
            if (data.texts === null) {
                compare(shown.length, 0)
                return
            }
            compare(shown.length, 1)
            compare(texts(shown[0]), data.texts)
        }

        function test_names_are_shown_as_written_data() {
            return markup.rows()
        }

        function test_names_are_shown_as_written(data) {
            challengeView.state = "challengeHistory"
            gameNetwork.challengeHistory = [{"id": 5, "state": "completed",
                                             "challenger": {"id": 5, "name": data.text}, "challenger_score": {"value": "1.0"},
                                             "challenged": {"id": 6, "name": data.text}, "challenged_score": {"value": "2.0"}}]
            const row = rows(challengeView.challengeHistoryList)[0]
            compare(texts(row), [data.text + "\n1.0", "vs", data.text + "\n2.0"])
            markup.verifyShownAsWritten(testCase, findChild(row, "challengerText"))
            markup.verifyShownAsWritten(testCase, findChild(row, "challengedText"))
            markup.verifyNothingFetched(testCase)
        }

        function test_headers_data() {
            return [
                {"tag": "open", "state": "openChallenges", "screen": "openChallengesItem", "title": "Open Challenges"},
                {"tag": "pending", "state": "pendingChallenges", "screen": "pendingChallengesItem",
                 "title": "Challenge History"},
                {"tag": "history", "state": "challengeHistory", "screen": "challengeHistoryItem",
                 "title": "Challenge History"},
            ]
        }

        function test_headers(data) {
            challengeView.state = data.state
            const screen = challengeView[data.screen]
            verify(screen.visible)
            compare(findChild(screen, "headerText").text, data.title)
        }

        function test_back_button_only_in_debug_mode_data() {
            return [
                {"tag": "open", "state": "openChallenges", "list": "openChallengeList"},
                {"tag": "pending", "state": "pendingChallenges", "list": "pendingChallengeList"},
                {"tag": "history", "state": "challengeHistory", "list": "challengeHistoryList"},
                {"tag": "friends", "state": "friendList"},
            ]
        }

        function test_back_button_only_in_debug_mode(data) {
            const back = findChild(challengeView, "backButton")
            challengeView.state = data.state
            const list = data.list ? challengeView[data.list] : null
            verify(!back.visible)
            verify(!list || !list.backgroundRect.visible)
            challengeView.debugMode = true
            verify(back.visible)
            verify(!list || list.backgroundRect.visible)
            mouseClick(back)
            compare(challengeView.state, "challengeOverview")
            verify(!back.visible)
        }

        function test_challenging_a_chosen_friend() {
            emulator.control("POST", "seed", {"friends": [{"from": me(), "to": userIds.bo}]})
            clickMenu("newChallengeButton")
            verify(challengeView.friendsView.visible)
            const friendList = challengeView.friendsView.friendList
            tryVerify(() => findChild(friendList, "challengeButton") !== null, 10000)
            const button = findChild(friendList, "challengeButton")
            idle()
            emulator.control("DELETE", "requests")
            mouseClick(button)
            compare(challengeView.state, "challengeOverview")
            verify(!challengeView.friendsView.visible)
            idle()
            compare(sent("create_challenge").map(request => request.challenged_id), [userIds.bo])
        }

        function test_new_challenge_asks_for_the_friends() {
            clickMenu("newChallengeButton")
            compare(challengeView.state, "friendList")
            verify(!challengeView.openChallengesItem.visible)
            idle()
            compare(sent("get_friends").length, 1)
        }
    }
}

import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The leaderboard screen inside the game network view, against the emulator: replies
// routed to the list of their time limit and friends flag (and refused by a list of
// another leaderboard), no more rows than were asked for, the signed-in player's extra
// row, "Show more...", highlighted rows, score texts of incomplete entries and names with
// markup, clearing, and the frame's time frame options.
Scene {
    id: scene

    GameNetworkEmulator {
        id: emulator
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        gameNetworkView: view
    }

    GameNetworkView {
        id: view
    }

    MarkupTexts {
        id: markup
    }

    // Given to the client only by the test of the Facebook prompt.
    FakeFacebookItem {
        id: facebookStandIn
    }

    // A screen on its own, with its time buttons.
    Component {
        id: standaloneScreen

        LeaderboardView {
            width: 480
            height: 300
            visible: true
        }
    }

    TestCase {
        id: testCase
        name: "LeaderboardView"
        when: windowShown

        property int boardNumber: 0

        function screen() {
            return view.leaderboardView
        }

        function list(name) {
            return findChild(screen(), name)
        }

        function childrenNamed(item, name) {
            let found = []
            for (let index = 0; index < item.children.length; ++index) {
                const child = item.children[index]
                if (child.objectName === name)
                    found.push(child)
                found = found.concat(childrenNamed(child, name))
            }
            return found
        }

        function rows(leaderboard) {
            return childrenNamed(leaderboard, "scoreRow").map(loader => loader.item)
        }

        function texts(row, name) {
            return findChild(row, name).text
        }

        function idle() {
            tryVerify(() => !gameNetwork.waitingForResponse, 10000)
        }

        function sentScoreRequests() {
            return emulator.control("GET", "requests").map(entry => entry.request)
                           .filter(request => request.action === "get_scores")
        }

        // A leaderboard of its own for every test, shown by every list.
        function newBoard() {
            boardNumber++
            gameNetwork.currentActiveLeaderboard = "board" + boardNumber
            return gameNetwork.currentActiveLeaderboard
        }

        // Other players "p0", "p1", … with falling scores from 1000, the signed-in player's
        // score where given, and the friends among the others.
        function seed(key, others, myScore, friends) {
            const users = []
            const scores = []
            for (let number = 0; number < others; ++number) {
                users.push({"ref": key + "p" + number, "screenName": "p" + number, "locale": "de_AT"})
                scores.push({"user": key + "p" + number, "key": key, "value": 1000 - number})
            }
            if (myScore !== undefined)
                scores.push({"user": gameNetwork.user.userId, "key": key, "value": myScore})
            const refs = emulator.control("POST", "seed", {"users": users, "scores": scores}).users
            const friendships = (friends || []).map(ref => ({"from": gameNetwork.user.userId, "to": refs[key + ref]}))
            emulator.control("POST", "seed", {"friends": friendships})
            return refs
        }

        function load(leaderboard) {
            idle()
            leaderboard.getLeaderboardScores()
            idle()
        }

        function initTestCase() {
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse && view.loadingCounter === 0,
                      10000)
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            view.show("leaderboard")
            screen().timeFrame = "alltime"
            idle()
            emulator.control("DELETE", "requests")
        }

        function test_reply_fills_the_list_of_its_time_limit_and_friends_flag_data() {
            return [
                {"tag": "week, all players", "limit": 168, "friends": false, "list": "allUsersLeaderboardWeek"},
                {"tag": "day, friends", "limit": 24, "friends": true, "list": "friendsOnlyLeaderboardDay"},
                {"tag": "no time limit, all players", "limit": undefined, "friends": false,
                 "list": "allUsersLeaderboard"},
            ]
        }

        function test_reply_fills_the_list_of_its_time_limit_and_friends_flag(data) {
            const key = newBoard()
            seed(key, 3, 5)
            idle()
            for (const name of ["allUsersLeaderboardWeek", "friendsOnlyLeaderboardDay", "allUsersLeaderboard"])
                list(name).scoreArray = undefined
            gameNetwork.getLeaderboardScores(key, data.limit, data.friends)
            idle()
            for (const name of ["allUsersLeaderboardWeek", "friendsOnlyLeaderboardDay", "allUsersLeaderboard"]) {
                const filled = list(name).scoreArray !== undefined
                compare(filled, name === data.list, name)
            }
            compare(list(data.list).scoreArray.length, data.friends ? 1 : 4)
            compare(rows(list(data.list)).length, data.friends ? 1 : 4)
        }

        // A server may send more rows than the page asked for: only the rows asked for
        // become rows on the screen.
        function test_no_more_rows_than_asked_for_data() {
            return [
                {"tag": "far more", "sent": 1000, "shown": 30},
                {"tag": "as many", "sent": 30, "shown": 30},
                {"tag": "fewer", "sent": 5, "shown": 5},
            ]
        }

        function test_no_more_rows_than_asked_for(data) {
            const key = newBoard()
            seed(key, 40)
            const leaderboard = list("allUsersLeaderboard")
            load(leaderboard)
            const scores = Array.from({"length": data.sent},
                                      (value, number) => ({"pos": number, "value": String(1000 - number),
                                                           "user": {"id": 100000 + number, "name": "q" + number}}))
            emulator.control("POST", "faults", {"action": "get_scores", "fault": "reply",
                                                "data": {"scores": scores, "page": 1, "per_page": 30,
                                                         "total_count": data.sent}})
            load(leaderboard)
            compare(sentScoreRequests().pop().per_page, 30)
            compare(leaderboard.scoreArray.length, data.shown)
            compare(rows(leaderboard).length, data.shown)
            compare(texts(rows(leaderboard)[0], "name"), "q0")
        }

        // Other players' names are shown as written: markup in them neither renders nor
        // fetches a picture.
        function test_names_are_shown_as_written_data() {
            return markup.rows()
        }

        function test_names_are_shown_as_written(data) {
            const key = newBoard()
            emulator.control("POST", "seed", {"users": [{"ref": key + "eve", "screenName": data.text}],
                                              "scores": [{"user": key + "eve", "key": key, "value": 3}]})
            const leaderboard = list("allUsersLeaderboard")
            load(leaderboard)
            const name = findChild(rows(leaderboard)[0], "name")
            compare(name.text, data.text)
            markup.verifyShownAsWritten(testCase, name)
            markup.verifyNothingFetched(testCase)
        }

        function test_a_late_reply_for_another_leaderboard_leaves_the_list() {
            const key = newBoard()
            seed(key, 2)
            seed("other" + key, 5)
            load(list("allUsersLeaderboard"))
            compare(rows(list("allUsersLeaderboard")).length, 2)
            gameNetwork.getLeaderboardScores("other" + key, 0, false)
            idle()
            compare(rows(list("allUsersLeaderboard")).length, 2)

            // A time limit the screen has no list for lands nowhere.
            screen().updateLeaderboardData({"scores": [{"pos": 0, "value": "1.0"}]},
                                           {"key": key, "friends_only": false, "time_limit": 48})
            compare(rows(list("allUsersLeaderboard")).length, 2)
        }

        function test_empty_scores_empty_the_list_and_keep_the_scroll_position() {
            const key = newBoard()
            const friends = Array.from({"length": 25}, (value, number) => "p" + number)
            seed(key, 30, 5, friends)
            screen().timeFrame = "week"
            idle()
            const friendsList = list("friendsOnlyLeaderboardWeek")
            const allList = list("allUsersLeaderboardWeek")
            compare(rows(friendsList).length, 26)
            compare(rows(allList).length, 30)
            const flickable = screen().contentFlickable
            tryVerify(() => flickable.contentHeight > flickable.height + 400)
            flickable.contentY = 300
            screen().updateLeaderboardData({"scores": [], "total_count": 0, "page": 1, "per_page": 30},
                                           {"key": key, "friends_only": false, "time_limit": 168})
            compare(allList.scoreArray, undefined)
            compare(rows(allList).length, 0)
            verify(!findChild(allList, "playerRow").active)
            compare(flickable.contentY, 300)
            wait(0)
            compare(flickable.contentY, 300)
        }

        function test_the_signed_in_players_row_beyond_the_loaded_rows_data() {
            return [
                {"tag": "ranked 31st", "others": 30, "myScore": 1, "visible": true},
                {"tag": "ranked 5th", "others": 4, "myScore": 1, "visible": false},
                {"tag": "no score", "others": 4, "myScore": undefined, "visible": false},
            ]
        }

        function test_the_signed_in_players_row_beyond_the_loaded_rows(data) {
            const key = newBoard()
            seed(key, data.others, data.myScore)
            const leaderboard = list("allUsersLeaderboard")
            load(leaderboard)
            compare(leaderboard.pageMetaData.perPage, 30)
            const playerRow = findChild(leaderboard, "playerRow")
            compare(playerRow.visible, data.visible)
            if (!data.visible)
                return
            compare(leaderboard.pageMetaData.pos, 30)
            compare(rows(leaderboard).length, 30)
            compare(texts(playerRow.item, "position"), "31")
            compare(texts(playerRow.item, "score"), "1")
            compare(playerRow.item.state, "loggedInUserNotInList")
            verify(playerRow.y > rows(leaderboard)[29].parent.y)
        }

        function test_show_more_asks_for_a_larger_first_page_data() {
            return [
                {"tag": "more than 60", "total": 70, "buttonAfter": true},
                {"tag": "exactly 60", "total": 60, "buttonAfter": false},
            ]
        }

        function test_show_more_asks_for_a_larger_first_page(data) {
            const key = newBoard()
            seed(key, data.total)
            const leaderboard = list("allUsersLeaderboard")
            load(leaderboard)
            const button = findChild(leaderboard, "loadMoreButton")
            verify(button.visible)
            compare(texts(button.item, "showMoreButton"), "Show more...")
            emulator.control("DELETE", "requests")
            findChild(button.item, "showMoreButton").clicked()
            idle()
            const sent = sentScoreRequests()
            compare(sent.length, 1)
            compare([sent[0].key, sent[0].friends_only, sent[0].time_limit, sent[0].per_page, sent[0].page],
                    [key, false, 0, 60, undefined])
            compare(rows(leaderboard).length, 60)
            compare(button.visible, data.buttonAfter)
        }

        function test_friends_and_the_signed_in_player_are_highlighted() {
            const key = newBoard()
            seed(key, 2, 5, ["p0"])
            const expectations = [
                {"list": "allUsersLeaderboard",
                 "highlights": [String(view.tintFriendPlayerHighlightColor), null, String(view.tintLightColor)]},
                {"list": "friendsOnlyLeaderboard", "highlights": [null, String(view.tintLightColor)]},
            ]
            for (const expected of expectations) {
                const leaderboard = list(expected.list)
                load(leaderboard)
                const shown = rows(leaderboard).map(row => {
                    const highlight = findChild(row, "highlight")
                    return highlight.visible ? String(highlight.color) : null
                })
                compare(shown, expected.highlights, expected.list)
            }
            view.higlightFriendPlayersWithColorEnabled = false
            compare(findChild(rows(list("allUsersLeaderboard"))[0], "highlight").visible, false)
            view.higlightFriendPlayersWithColorEnabled = true
        }

        function test_row_texts() {
            const key = newBoard()
            const leaderboard = list("allUsersLeaderboard")
            screen().updateLeaderboardData({"scores": [
                {"pos": 0, "value": "172.0", "user": {"id": 77, "name": "Ann", "locale": "de_AT"}},
                {"pos": 1, "value": "15.6", "user": {"id": 78, "name": "4711"}},
                {"value": null},
                {"pos": 3, "value": "x", "user": {"id": 79, "name": null}},
                {"pos": 4, "value": "2.0", "user": {"id": gameNetwork.user.userId}},
            ]}, {"key": key, "friends_only": false, "time_limit": 0})
            const shown = rows(leaderboard).map(row => [texts(row, "position"), texts(row, "name"),
                                                        texts(row, "score")])
            // Players without a name are called as their profiles call them.
            compare(shown, [["1", "Ann", "172"],
                            ["2", "Player 4711", "16"],
                            ["-1", "", ""],
                            ["4", "Player 79", ""],
                            ["5", "Me (Player " + gameNetwork.user.userId + ")", "2"]])
        }

        // Rows are as high as one another and names end before the flag, whatever the name.
        function test_a_row_keeps_its_layout_with_any_name() {
            const key = newBoard()
            const leaderboard = list("allUsersLeaderboard")
            screen().updateLeaderboardData({"scores": [
                {"pos": 0, "value": "3.0", "user": {"id": 77, "name": "Ann", "locale": "de_AT"}},
                {"pos": 1, "value": "2.0", "user": {"id": 78, "locale": "de_AT"}},
                {"pos": 2, "value": "1.0", "user": {"id": 79, "name": "W".repeat(200), "locale": "de_AT"}},
            ]}, {"key": key, "friends_only": false, "time_limit": 0})
            const shown = rows(leaderboard)
            compare(shown.length, 3)
            for (const row of shown) {
                compare(row.height, shown[0].height)
                const name = findChild(row, "name")
                const flag = findChild(row, "flag")
                verify(name.mapToItem(row, name.width, 0).x <= flag.x, texts(row, "name"))
            }
            verify(findChild(shown[2], "name").truncated)
        }

        // Offline, lists that could not load show the client's connection message; a tap
        // on it tries again and, with the server back, the lists fill.
        function test_offline_lists_show_the_connection_message() {
            const key = newBoard()
            seed(key, 2)
            screen().clearAllLeaderboards()
            const message = findChild(screen(), "connectionMessage")
            verify(!message.visible)
            emulator.control("POST", "down")
            list("allUsersLeaderboard").getLeaderboardScores()
            tryVerify(() => message.visible, 10000)
            verify(message.text.indexOf("Could not connect to the internet.") === 0, message.text)
            compare(rows(list("allUsersLeaderboard")).length, 0)

            emulator.control("POST", "up")
            mouseClick(message)
            tryVerify(() => rows(list("allUsersLeaderboard")).length === 2, 10000)
            verify(!message.visible)
            idle()
        }

        function test_a_row_press_selects_its_score() {
            const key = newBoard()
            const entry = {"pos": 0, "value": "3.0", "user": {"id": 77, "name": "Ann"}}
            screen().updateLeaderboardData({"scores": [entry]}, {"key": key, "friends_only": false, "time_limit": 0})
            const selected = []
            const remember = scoreData => selected.push(scoreData.user.name)
            screen().scoreSelected.connect(remember)
            mouseClick(rows(list("allUsersLeaderboard"))[0])
            screen().scoreSelected.disconnect(remember)
            compare(selected, ["Ann"])
        }

        function test_clearing_empties_all_lists() {
            const key = newBoard()
            seed(key, 40, 5)
            const names = ["friendsOnlyLeaderboard", "friendsOnlyLeaderboardWeek", "friendsOnlyLeaderboardDay",
                           "allUsersLeaderboard", "allUsersLeaderboardWeek", "allUsersLeaderboardDay"]
            for (const limit of [0, 24, 168]) {
                for (const friends of [true, false])
                    gameNetwork.getLeaderboardScores(key, limit, friends)
            }
            idle()
            for (const name of names)
                verify(rows(list(name)).length > 0, name)
            // The client asks the frame when another user signs in.
            view.clearAllLeaderboards()
            for (const name of names) {
                compare(list(name).scoreArray, undefined, name)
                compare(rows(list(name)).length, 0, name)
            }
            verify(list("allUsersLeaderboard").visible)
            verify(findChild(list("allUsersLeaderboard"), "loadMoreButton").visible)
        }

        function test_this_week_in_the_header_options() {
            const key = newBoard()
            const header = findChild(view, "header")
            compare(header.subtitle, "All Time")
            header.moreItemClicked({"text": "This Week"})
            compare(screen().timeFrame, "week")
            compare(header.subtitle, "This Week")
            const visibleLists = ["friendsOnlyLeaderboard", "friendsOnlyLeaderboardWeek", "friendsOnlyLeaderboardDay",
                                  "allUsersLeaderboard", "allUsersLeaderboardWeek", "allUsersLeaderboardDay"]
                                 .filter(name => list(name).visible)
            compare(visibleLists, ["friendsOnlyLeaderboardWeek", "allUsersLeaderboardWeek"])
            idle()
            const sent = sentScoreRequests().map(request => [request.key, request.time_limit, request.friends_only])
            compare(sent.sort(), [[key, 168, false], [key, 168, true]])
        }

        function test_the_time_buttons_and_the_close_button() {
            const standalone = createTemporaryObject(standaloneScreen, scene)
            const buttons = {}
            const collect = item => {
                for (let index = 0; index < item.children.length; ++index) {
                    const child = item.children[index]
                    if (child instanceof SimpleButton)
                        buttons[child.text] = child
                    collect(child)
                }
            }
            collect(standalone)
            compare(Object.keys(buttons).sort(), ["All Time", "Close", "This Week", "Today"])
            mouseClick(buttons["This Week"])
            compare(standalone.timeFrame, "week")
            compare(standalone.timeFrameString, "This Week")
            compare([buttons["Today"].color, buttons["This Week"].color, buttons["All Time"].color].map(String),
                    [String(Qt.color("darkblue")), String(Qt.color("darkgreen")), String(Qt.color("darkblue"))])
            mouseClick(buttons["Today"])
            compare(standalone.timeFrame, "day")
            idle()

            // The close button of the debug mode hides the screen.
            verify(!buttons["Close"].visible)
            standalone.debugMode = true
            verify(buttons["Close"].visible)
            mouseClick(buttons["Close"])
            verify(!standalone.visible)
        }

        function test_the_facebook_prompt_stands_between_friends_and_all_players() {
            const prompt = findChild(screen(), "facebookButton")
            const friends = list("friendsOnlyLeaderboard")
            const allUsers = list("allUsersLeaderboard")
            verify(!prompt.visible)
            compare(allUsers.y, friends.y + friends.height)
            gameNetwork.facebookItem = facebookStandIn
            gameNetwork.grantedFacebookReadPermissions = false
            verify(prompt.visible)
            compare(prompt.width, screen().width)
            verify(prompt.height > 0)
            // The column places its items before the next frame.
            tryCompare(prompt, "y", friends.y + friends.height)
            tryCompare(allUsers, "y", prompt.y + prompt.height)
            gameNetwork.grantedFacebookReadPermissions = true
            verify(!prompt.visible)
            tryCompare(allUsers, "y", friends.y + friends.height)
            gameNetwork.facebookItem = null
        }

        function test_the_frames_settings() {
            verify(!screen().leaderboardTimeSwitcherDelegateEnabled)
            compare(screen().contentFlickableAnchors.topMargin, -3)
            compare(view.leaderboardHeaderDelegate, screen().leaderboardHeaderDelegate)
            compare(view.leaderboardItemDelegate, screen().leaderboardItemDelegate)
            compare(findChild(list("friendsOnlyLeaderboard"), "title").text, "Friends")
            compare(findChild(list("allUsersLeaderboard"), "title").text, "All Users")
        }
    }
}

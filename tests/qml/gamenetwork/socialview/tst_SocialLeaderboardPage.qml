import QtQuick
import QtTest
import "../../fixture/gamenetwork"

// The leaderboard page on a navigation stack: the view's cached replies shown at once on
// push and fresh scores asked for, friends first; replies taken only for its leaderboard
// and time frame; the scroll position kept across a reply; the friends list hidden but
// still refreshed; a pressed row that opens a profile only when the page handles it.
FakeSocialView {
    id: socialView

    Component {
        id: hostComponent

        SocialViewHost {
        }
    }

    TestCase {
        name: "SocialLeaderboardPage"
        when: windowShown

        readonly property var client: socialView.gameNetworkItem

        function scores(count, prefix) {
            return {"scores": socialView.scoreEntries(count, prefix)}
        }

        function names(page, listName) {
            return socialView.rowsOf(findChild(page, listName)).map(row => findChild(row, "name").text)
        }

        function init() {
            socialView.viewDataCache = {}
            socialView.profilePushes = []
            client.calls = []
            client.pageForRequestMetaData = undefined
        }

        function test_push_shows_cached_replies_then_asks_friends_first_data() {
            return [
                {"tag": "both cached", "cached": {"true": ["f0"], "false": ["a0", "a1"]}},
                {"tag": "friends alone", "cached": {"true": ["f0"]}},
                {"tag": "all users alone", "cached": {"false": ["a0"]}},
                {"tag": "nothing cached", "cached": {}},
            ]
        }

        function test_push_shows_cached_replies_then_asks_friends_first(data) {
            for (const friendsOnly of ["true", "false"]) {
                if (data.cached[friendsOnly])
                    socialView.viewDataCache["leaderboard;board;24;" + friendsOnly] =
                        scores(data.cached[friendsOnly].length, friendsOnly === "true" ? "f" : "a")
            }
            const page = socialView.pushLeaderboardPageOnNewStack(this, {"currentActiveLeaderboardName": "board",
                                                                         "timeFrame": 24})
            compare(names(page, "friendsOnlyLeaderboard"), data.cached["true"] || [])
            compare(names(page, "allUsersLeaderboard"), data.cached["false"] || [])
            compare(client.callsOf("getLeaderboardScores"), [["board", 24, true], ["board", 24, false]])
        }

        // The social view's own page: the replies it cached before, its switches.
        function test_view_pushes_its_page_with_the_cached_replies() {
            const host = createTemporaryObject(hostComponent, socialView)
            const view = host.socialView
            host.gameNetwork.updateLeaderboardData(scores(2, "f"), {"key": "board", "time_limit": 24,
                                                                      "friends_only": true})
            host.gameNetwork.updateLeaderboardData(scores(3, "a"), {"key": "board", "time_limit": 0,
                                                                      "friends_only": false})
            view.leaderboardProfileEnabled = false
            view.leaderboardShowFriends = false
            view.pushLeaderboardPage("board", 24)
            const page = view.currentPage
            verify(!page.handleScoreSelected)
            verify(!page.showFriends)
            // The hidden friends list makes its rows once it is shown.
            compare(findChild(page, "friendsOnlyLeaderboard").scoreArray.map(entry => entry.user.name), ["f0", "f1"])
            view.leaderboardShowFriends = true
            compare(names(page, "friendsOnlyLeaderboard"), ["f0", "f1"])
            compare(names(page, "allUsersLeaderboard"), [], "cached for another time frame")
            compare(host.gameNetwork.callsOf("getLeaderboardScores"), [["board", 24, true], ["board", 24, false]])
        }

        function test_default_leaderboard_and_title() {
            const page = socialView.pushLeaderboardPageOnNewStack(this)
            compare(page.title, "Highscores")
            compare(page.currentActiveLeaderboardName, "defaultLeaderboard")
            compare(client.callsOf("getLeaderboardScores"), [["defaultLeaderboard", 0, true],
                                                              ["defaultLeaderboard", 0, false]])
        }

        function test_replies_pass_only_for_the_pages_leaderboard_and_time_frame_data() {
            return [
                {"tag": "match", "request": {"key": "board", "time_limit": 24, "friends_only": false}, "rows": 2},
                {"tag": "friends match", "request": {"key": "board", "time_limit": 24, "friends_only": true},
                 "friendRows": 2},
                {"tag": "time limit as text", "request": {"key": "board", "time_limit": "24", "friends_only": false}},
                {"tag": "other time frame", "request": {"key": "board", "time_limit": 0, "friends_only": false}},
                {"tag": "other leaderboard", "request": {"key": "other", "time_limit": 24, "friends_only": false}},
            ]
        }

        function test_replies_pass_only_for_the_pages_leaderboard_and_time_frame(data) {
            const page = socialView.pushLeaderboardPageOnNewStack(this, {"currentActiveLeaderboardName": "board",
                                                                         "timeFrame": 24})
            client.updateLeaderboardData(scores(2, "p"), data.request)
            compare(names(page, "allUsersLeaderboard").length, data.rows || 0)
            compare(names(page, "friendsOnlyLeaderboard").length, data.friendRows || 0)
        }

        function test_reply_keeps_the_scroll_position() {
            const page = socialView.pushLeaderboardPageOnNewStack(this)
            const request = {"key": "defaultLeaderboard", "time_limit": 0, "friends_only": false}
            client.updateLeaderboardData(scores(40, "p"), request)
            const flickable = findChild(page, "allUsersLeaderboard").parent.parent.parent
            flickable.contentY = 500
            client.updateLeaderboardData(scores(30, "q"), request)
            compare(names(page, "allUsersLeaderboard")[0], "q0")
            compare(flickable.contentY, 500)
        }

        function test_empty_reply_removes_the_rows() {
            const page = socialView.pushLeaderboardPageOnNewStack(this)
            const request = {"key": "defaultLeaderboard", "time_limit": 0, "friends_only": false}
            client.updateLeaderboardData(scores(3, "p"), request)
            client.updateLeaderboardData({"scores": []}, request)
            compare(names(page, "allUsersLeaderboard"), [])
        }

        function test_hidden_friends_are_still_asked_for() {
            const page = socialView.pushLeaderboardPageOnNewStack(this, {"showFriends": false})
            const friends = findChild(page, "friendsOnlyLeaderboard")
            const allUsers = findChild(page, "allUsersLeaderboard")
            verify(!friends.visible)
            verify(allUsers.visible)
            verify(!allUsers.leaderboardHeader.visible)
            compare(client.callsOf("getLeaderboardScores"), [["defaultLeaderboard", 0, true],
                                                              ["defaultLeaderboard", 0, false]])
        }

        // Score entries with a user of the wrong type give a row without a user: no script
        // error, no "undefined" or "NaN" on screen.
        function test_entries_with_odd_users_data() {
            return [
                {"tag": "user null", "entry": {"pos": 0, "value": "5", "user": null}, "name": "", "score": "5"},
                {"tag": "user without an id", "entry": {"pos": 0, "value": 5, "user": {"name": "Al"}}, "name": "Al",
                 "score": "5"},
                {"tag": "score not a number", "entry": {"pos": 0, "value": "lots", "user": {"name": "Al"}},
                 "name": "Al", "score": ""},
            ]
        }

        function test_entries_with_odd_users(data) {
            failOnWarning(/TypeError|ReferenceError/)
            const page = socialView.pushLeaderboardPageOnNewStack(this)
            client.updateLeaderboardData({"scores": [data.entry]}, {"key": "defaultLeaderboard", "time_limit": 0,
                                                                   "friends_only": false})
            const rows = socialView.rowsOf(findChild(page, "allUsersLeaderboard"))
            compare(rows.length, 1)
            compare(rows[0].gameNetworkUser.userId, -1)
            const texts = [findChild(rows[0], "name").text, findChild(rows[0], "score").text]
            compare(texts, [data.name, data.score])
        }

        function test_pressed_row_opens_a_profile_only_when_handled_data() {
            return [
                {"tag": "handled", "handle": true, "pushes": 1},
                {"tag": "not handled", "handle": false, "pushes": 0},
            ]
        }

        function test_pressed_row_opens_a_profile_only_when_handled(data) {
            const page = socialView.pushLeaderboardPageOnNewStack(this, {"handleScoreSelected": data.handle})
            client.updateLeaderboardData(scores(1, "p"), {"key": "defaultLeaderboard", "time_limit": 0,
                                                         "friends_only": false})
            mouseClick(socialView.rowsOf(findChild(page, "allUsersLeaderboard"))[0])
            compare(socialView.profilePushes.length, data.pushes)
        }
    }
}

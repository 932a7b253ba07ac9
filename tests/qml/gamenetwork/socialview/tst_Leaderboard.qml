import QtQuick
import QtTest
import Daxum
import "../../fixture/gamenetwork"
import "../../../../qml/DaxumGames/gamenetwork/PagingLogic.js" as Paging
import "../../../../qml/DaxumGames/gamenetwork/ScoresLogic.js" as ScoresLogic

// One list of the leaderboard page: a row per score entry, the signed-in user's own row
// below the loaded rows (made only with its entry, filled again when the entry
// changes), "Show more..." by the reply's paging, and what that button asks for.
FakeSocialView {
    id: socialView

    // Grows its page size as the game network client does when asked for more.
    FakeGameNetwork {
        id: pagingClient

        function loadMore(request) {
            record("loadMore", arguments)
            ScoresLogic.loadMoreScores(pagingClient, request)
        }
    }

    TestCase {
        name: "Leaderboard"
        when: windowShown

        property var page

        function list() {
            return findChild(page, "allUsersLeaderboard")
        }

        function rows() {
            return socialView.rowsOf(list())
        }

        function ownRow() {
            return findChild(list(), "ownRow")
        }

        function scores(count) {
            return socialView.scoreEntries(count)
        }

        // The client's paging entry of a reply, where the page looks for it, then the reply.
        function reply(entries, paging) {
            const entry = {}
            Paging.writeReply(entry, paging, 30)
            socialView.gameNetworkItem.pageForRequestMetaData = {"get_scores": {"defaultLeaderboard": {"false": {"0": entry}}}}
            page.updateLeaderboardData({"scores": entries}, false)
        }

        function init() {
            socialView.gameNetworkItem = pagingClient
            pagingClient.calls = []
            pagingClient.api.calls = []
            pagingClient.pageForRequestMetaData = undefined
            pagingClient.user.userId = 77
            pagingClient.user.nickName = "Ada"
            page = socialView.pushLeaderboardPageOnNewStack(this)
        }

        function test_own_row_by_position_data() {
            return [
                {"tag": "beyond 30 loaded rows", "pos": 30, "shown": true, "position": "31"},
                {"tag": "first of the loaded rows", "pos": 0, "shown": false},
                {"tag": "last of the loaded rows", "pos": 29, "shown": false},
                {"tag": "no score", "pos": -1, "shown": false},
                {"tag": "no position", "pos": undefined, "shown": false},
            ]
        }

        function test_own_row_by_position(data) {
            reply(scores(30), {"page": 1, "per_page": 30, "total_count": 40, "pos": data.pos, "value": "7.0"})
            compare(socialView.rowColumnOf(list()).count, 30)
            verify(rows().length > 0)
            compare(ownRow().visible, data.shown)
            if (!data.shown)
                return
            const row = ownRow().item
            compare(findChild(row, "position").text, data.position)
            compare(findChild(row, "score").text, "7")
            compare(findChild(row, "name").text, "Me (Ada)")
            compare(row.state, "loggedInUserNotInList")
            compare(row.contextItem, list())
            verify(row.isLoggedInPlayer)
            const rowColumn = socialView.rowColumnOf(list())
            compare(rowColumn.count, 30)
            waitForItemPolished(ownRow().parent)
            verify(ownRow().y >= rowColumn.y + rowColumn.height, "below the rows")
            verify(ownRow().y < findChild(list(), "showMoreButton").parent.y, "above the button")
        }

        // A row made before the user had a score would keep an empty user.
        function test_own_row_is_made_with_its_entry_and_filled_again_when_it_changes() {
            reply([], {"page": 1, "per_page": 30, "total_count": 40, "pos": 35, "value": "7"})
            compare(ownRow().item, null, "no rows, no own row")
            reply(scores(30), {"page": 1, "per_page": 30, "total_count": 40, "pos": -1})
            compare(ownRow().item, null, "no score, no own row")
            reply(scores(30), {"page": 1, "per_page": 30, "total_count": 40, "pos": 35, "value": "7"})
            const row = ownRow().item
            compare(row.gameNetworkUser.userId, 77)
            compare(row.gameNetworkUser.nickName, "")
            pagingClient.user.profileImageUrl = "http://pictures.invalid/ada.png"
            reply(scores(30), {"page": 1, "per_page": 30, "total_count": 40, "pos": 38, "value": "5"})
            compare(ownRow().item, row, "the row stays")
            compare(findChild(row, "position").text, "39")
            compare(row.gameNetworkUser.profileImageUrl, "http://pictures.invalid/ada.png")
            reply([], {"page": 1, "per_page": 30, "total_count": 40, "pos": 38, "value": "5"})
            compare(ownRow().item, null, "an empty reply takes the own row with its rows")
        }

        function test_show_more_by_paging_data() {
            return [
                {"tag": "30 of 31", "perPage": 30, "rows": 30, "shown": true},
                {"tag": "60 asked, 31 there", "perPage": 60, "rows": 31, "shown": false},
                {"tag": "all 30 of 30", "perPage": 30, "rows": 30, "total": 30, "shown": false},
            ]
        }

        function test_show_more_by_paging(data) {
            reply(scores(data.rows), {"page": 1, "per_page": data.perPage, "total_count": data.total || 31,
                                      "pos": -1})
            compare(findChild(list(), "showMoreButton").parent.visible, data.shown)
        }

        function test_show_more_asks_for_30_more_each_press() {
            reply(scores(30), {"page": 1, "per_page": 30, "total_count": 100, "pos": -1})
            const button = findChild(list(), "showMoreButton")
            pagingClient.api.calls = []
            mouseClick(button)
            compare(pagingClient.callsOf("loadMore")[0][0],
                    {"action": "get_scores", "leaderboard": "defaultLeaderboard", "friendsOnly": false, "timeLimit": 0})
            mouseClick(button)
            const asked = pagingClient.api.callsOf("getLeaderboardScores").map(call => call.request.per_page)
            compare(asked, [60, 90], "also when pressed again before the reply")
        }

        function test_rows_follow_each_reply() {
            reply(scores(3), {"page": 1, "per_page": 30, "total_count": 3, "pos": -1})
            compare(rows().map(row => findChild(row, "name").text), ["p0", "p1", "p2"])
            verify(rows().every(row => row.contextItem === list()))
            reply(scores(2), {"page": 1, "per_page": 30, "total_count": 2, "pos": -1})
            compare(rows().map(row => findChild(row, "position").text), ["1", "2"])
        }

        // Rows are kept between replies; a kept row shows its new entry's user, not the one
        // it was made for.
        function test_rows_of_users_that_stay_take_their_new_entry() {
            reply(scores(3), {"page": 1, "per_page": 30, "total_count": 3, "pos": -1})
            const before = rows()
            const changed = scores(4)
            changed[1] = {"pos": 1, "value": "50", "user": {"id": 102, "name": "p2", "is_friend": true}}
            changed[2] = {"pos": 2, "value": "40", "user": {"id": 101, "name": "p1", "locale": "de_AT"}}
            reply(changed, {"page": 1, "per_page": 30, "total_count": 4, "pos": -1})
            const after = rows()
            compare(after[0], before[0])
            compare(after.map(row => findChild(row, "name").text), ["p0", "p2", "p1", "p3"])
            compare(after.map(row => row.gameNetworkUser.userId), [100, 102, 101, 103])
            verify(after[1].isFriendPlayer)
            compare(after[2].gameNetworkUser.locale, "de_AT")
            compare(after.map(row => findChild(row, "position").text), ["1", "2", "3", "4"])
        }

        function test_scores_that_are_no_array_show_no_rows_data() {
            return [
                {"tag": "text", "scores": "abc"},
                {"tag": "number", "scores": 3},
                {"tag": "object", "scores": {"length": 2}},
                {"tag": "missing", "scores": undefined},
            ]
        }

        function test_scores_that_are_no_array_show_no_rows(data) {
            const entry = {}
            Paging.writeReply(entry, {"page": 1, "per_page": 30, "total_count": 40, "pos": 35}, 30)
            pagingClient.pageForRequestMetaData = {"get_scores": {"defaultLeaderboard": {"false": {"0": entry}}}}
            page.updateLeaderboardData({"scores": data.scores}, false)
            compare(rows().length, 0)
            compare(ownRow().item, null)
        }

        function test_rows_start_under_the_header_or_two_thirds_of_the_bar_padding_without_it() {
            reply(scores(1), {"page": 1, "per_page": 30, "total_count": 1, "pos": -1})
            waitForItemPolished(rows()[0].parent.parent)
            compare(rows()[0].mapToItem(list(), 0, 0).y, list().leaderboardHeader.height)
            page.showFriends = false
            waitForItemPolished(rows()[0].parent.parent)
            compare(rows()[0].mapToItem(list(), 0, 0).y, 2 / 3 * socialView.dp(Theme.navigationBar.defaultBarItemPadding))
        }

        function test_signin_asks_again_only_while_visible() {
            pagingClient.calls = []
            page.showFriends = false
            pagingClient.userAuthenticated()
            compare(pagingClient.callsOf("getLeaderboardScores"), [["defaultLeaderboard", 0, false]])
        }
    }
}

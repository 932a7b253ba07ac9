import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../fixture/gamenetwork"

// Scores, leaderboards and challenges of the game network client against the emulator:
// the new best decided on the device, its reconciliation with the server's replies,
// growing leaderboard pages, time windows by the emulator's clock and the challenge flow.
TestCase {
    id: testCase
    name: "DaxumGameNetworkScores"

    property var client: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Component {
        id: offlineQueueReader
        StoredOfflineQueue {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The client's user store, read as a second object over the same database.
    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    FakeGameCenterItem {
        id: gameCenterFake
    }

    // Stands for the ready-made screens: what the client shows and tells the lists.
    QtObject {
        id: viewFake

        property var shown: []
        property alias leaderboardView: leaderboardFake
        property alias challengeView: challengeFake

        function show(state) {
            shown = shown.concat([state])
        }
    }

    QtObject {
        id: leaderboardFake

        property bool visible: false
        property string timeFrame: "alltime"
        property var pages: []
        property int clearCount: 0

        function updateLeaderboardData(data, request) {
            pages = pages.concat([{"rows": data.scores.length, "perPage": request.per_page}])
        }

        function clearAllLeaderboards() {
            clearCount++
        }
    }

    QtObject {
        id: challengeFake
        property bool visible: false
    }

    function init() {
        verify(emulator.startOrReset(false, true))
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        gameCenterFake.clearCalls()
        gameCenterFake.authenticated = false
        viewFake.shown = []
        leaderboardFake.pages = []
        leaderboardFake.clearCount = 0
        leaderboardFake.visible = false
        leaderboardFake.timeFrame = "alltime"
        challengeFake.visible = false
    }

    function cleanup() {
        if (client)
            client.destroy()
        client = null
    }

    function spy(signalName) {
        return createTemporaryObject(spyComponent, testCase, {"target": client, "signalName": signalName})
    }

    function signIn(properties) {
        const settings = {"gameId": emulator.demoGameId, "secret": emulator.demoSecret,
                          "hostingUrl": emulator.address + "/api/"}
        client = clientComponent.createObject(testCase, Object.assign(settings, properties || {}))
        tryVerify(() => client.authenticated && client.userScoresInitiallySynced && !client.waitingForResponse,
                  10000)
        emulator.control("DELETE", "requests")
        return client
    }

    function argumentsOf(signalSpy, index) {
        return Array.from(signalSpy.signalArguments[index])
    }

    function idle() {
        tryVerify(() => !client.waitingForResponse, 10000)
    }

    function sent(action) {
        return emulator.control("GET", "requests").map(entry => entry.request)
                       .filter(request => !action || request.action === action)
    }

    // Other players with their scores; the signed-in player's when a score names "me".
    function seed(users, scores) {
        const specs = (scores || []).map(score => Object.assign({}, score,
                                                                {"user": score.user === "me" ? client.user.userId
                                                                                             : score.user}))
        return emulator.control("POST", "seed", {"users": users || [], "scores": specs})
    }

    function storedEntry(key) {
        const stored = userStore.getValue("userScores")
        return stored ? stored[key] : undefined
    }

    function test_report_decisions_data() {
        return [
            {"tag": "first absolute 0 is the best", "stored": undefined, "score": 0, "best": 0},
            {"tag": "stored 0 counts as none", "stored": 0, "score": -5, "best": -5},
            {"tag": "stored 0 counts as none when highest is best", "stored": 0, "score": -5,
             "sortOrder": "highest_is_best", "best": -5},
            {"tag": "higher is better", "stored": 10, "score": 12, "best": 12, "data": "level 3",
             "useForFacebook": false},
            {"tag": "lower is no better", "stored": 10, "score": 8, "sortOrder": "highest_is_best"},
            {"tag": "lowest is best: 12 after 10", "stored": 10, "score": 12, "sortOrder": "lowest_is_best"},
            {"tag": "lowest is best: 8 after 10", "stored": 10, "score": 8, "sortOrder": "lowest_is_best", "best": 8},
            {"tag": "unknown sort order", "stored": 10, "score": 12, "sortOrder": "newest"},
            {"tag": "relative without a local value counts from 0", "stored": undefined, "score": 5,
             "relative": true, "best": 5},
            {"tag": "relative adds to the stored value", "stored": 10, "score": -3, "relative": true, "best": 7},
            {"tag": "a number names the leaderboard by its text", "stored": undefined, "score": 100,
             "leaderboard": 7, "key": "7", "best": 100},
            {"tag": "an empty name is the active leaderboard", "stored": 4, "score": 6, "leaderboard": "",
             "key": "level-2", "best": 6},
        ]
    }

    // What a report decides at once on the device, and what it sends.
    function test_report_decisions(data) {
        signIn({"currentActiveLeaderboard": "level-2"})
        const key = data.key || ("leaderboard" in data ? data.leaderboard : "board")
        if (data.stored !== undefined) {
            const scores = {}
            scores[key] = {"value": data.stored, "pos": 3}
            userStore.setValue("userScores", scores)
        }
        const highscores = spy("newHighscore")
        const leaderboard = "leaderboard" in data ? data.leaderboard : "board"
        if (data.relative)
            client.reportRelativeScore(data.score, leaderboard)
        else
            client.reportScore(data.score, leaderboard, undefined, data.sortOrder, data.data, data.useForFacebook)

        const entry = storedEntry(key)
        if (data.best === undefined) {
            compare(highscores.count, 0)
            compare(entry === undefined ? undefined : entry.value, data.stored, "nothing written")
        } else {
            compare(highscores.count, 1)
            compare(highscores.signalArguments[0][0], key)
            compare(highscores.signalArguments[0][1], data.best)
            compare(entry.value, data.best)
            compare(client.userHighscoreForLeaderboard(key), data.best)
        }
        compare(client.currentActiveLeaderboard, "level-2")

        idle()
        const requests = sent()
        compare(requests.length, 1)
        compare(requests[0].action, data.relative ? "add_score" : "submit_score")
        compare(requests[0].key, String(key))
        // A relative report sends the score, not the sum.
        compare(requests[0].value, data.score)
        compare(requests[0].sort_order, data.sortOrder)
        compare(requests[0].data, data.data)
        if (!data.relative)
            compare(requests[0].use_for_facebook, data.useForFacebook !== false)
    }

    function test_replies_reconcile_the_local_value() {
        signIn()
        seed([{"ref": "bo"}], [{"user": "bo", "key": "board", "value": 90}, {"user": "me", "key": "board", "value": 40}])
        client.sync()
        idle()
        compare(client.userScores["board"].value, "40.0")
        compare(client.userPositionForLeaderboard("board"), 2)
        compare(client.userTotalPlayersForLeaderboard("board"), 2)
        // Locally the stored 40 is lost (a new device): the relative report counts from 0.
        userStore.clearValue("userScores")
        const inSync = spy("userScoreInSync")
        const approved = spy("newHighscoreAfterServerApproval")
        client.reportRelativeScore(55, "board")
        compare(client.userHighscoreForLeaderboard("board"), 55)
        tryCompare(inSync, "count", 1, 10000)
        compare(argumentsOf(inSync, 0), ["board", 95])
        compare(client.userScores["board"].value, "95.0")
        compare(userStore.getValue("userScores")["board"].value, "95.0")
        compare(client.userPositionForLeaderboard("board"), 1)
        compare(approved.count, 1)
        compare(argumentsOf(approved, 0), ["board", 95, 55, 1, 1])
    }

    function test_two_reports_in_a_row() {
        signIn()
        const values = []
        client.userScoresChanged.connect(() => values.push(client.userHighscoreForLeaderboard("twice")))
        const inSync = spy("userScoreInSync")
        const approved = spy("newHighscoreAfterServerApproval")
        client.reportScore(10, "twice")
        client.reportScore(20, "twice")
        tryCompare(approved, "count", 2, 10000)
        idle()
        // The first reply leaves the local 20 alone; the second brings the server's rank.
        compare(values, [10, 20, 20])
        compare(client.userScores["twice"].pos, 0)
        compare(inSync.count, 1)
        compare(argumentsOf(inSync, 0), ["twice", 20])
        compare(argumentsOf(approved, 0), ["twice", 10, 10, 1, -1])
        compare(argumentsOf(approved, 1), ["twice", 20, 10, 1, 0])
    }

    function test_positions_and_the_active_leaderboard() {
        signIn()
        compare(client.userPositionForLeaderboard("board"), -1)
        compare(client.userTotalPlayersForLeaderboard("board"), -1)
        compare(client.userHighscoreForLeaderboard("board"), 0)
        compare(client.userPositionForCurrentActiveLeaderboard, -1)
        seed([{"ref": "bo"}], [{"user": "me", "key": "board", "value": 12.6}, {"user": "bo", "key": "board", "value": 3},
                               {"user": "me", "key": "defaultLeaderboard", "value": 5}])
        client.sync()
        idle()
        compare(client.userScores["board"].pos, 0)
        compare(client.userPositionForLeaderboard("board"), 1)
        compare(client.userHighscoreForLeaderboard("board"), 12.6)
        compare(client.userHighscoreForLeaderboard("board", true), 13)
        compare(client.userHighscoreForCurrentActiveLeaderboard, 5)
        client.currentActiveLeaderboard = "board"
        compare(client.userHighscoreForCurrentActiveLeaderboard, 13)
        compare(client.userPositionForCurrentActiveLeaderboard, 1)
        compare(client.userPositionForLeaderboard("missing"), -1)
    }

    function test_platform_game_service_gets_the_report() {
        signIn({"gameCenterItem": gameCenterFake})
        client.reportScore(3, "board")
        compare(gameCenterFake.callsOf("reportScore"), [])
        gameCenterFake.authenticated = true
        client.reportScore(4, "board")
        client.reportScore(5)
        client.reportRelativeScore(6, "board")
        compare(gameCenterFake.callsOf("reportScore"), [[4, "board"], [5]])
        idle()
    }

    function test_load_more_grows_the_page() {
        signIn({"gameNetworkView": viewFake})
        const users = []
        const scores = []
        for (let i = 0; i < 100; ++i) {
            users.push({"ref": "p" + i})
            scores.push({"user": "p" + i, "key": "big", "value": i})
        }
        seed(users, scores)
        const pages = spy("updateLeaderboardData")
        client.getLeaderboardScores("big", 0, false)
        tryCompare(pages, "count", 1, 10000)
        let entry = client.pageForRequestMetaData["get_scores"]["big"]["false"]["0"]
        compare([entry.page, entry.perPage, entry.totalCount, entry.showLoadMoreButton, entry.pos],
                [1, 30, 100, true, -1])
        const request = {"action": "get_scores", "leaderboard": "big", "friendsOnly": false, "timeLimit": 0}
        client.loadMore(request)
        client.loadMore(request)
        entry = client.pageForRequestMetaData["get_scores"]["big"]["false"]["0"]
        compare(entry.perPage, 90)
        tryCompare(pages, "count", 3, 10000)
        idle()
        const asked = sent("get_scores")
        compare(asked.map(r => [r.page, r.per_page]), [[1, 30], [undefined, 60], [undefined, 90]])
        compare(leaderboardFake.pages.map(p => p.rows), [30, 60, 90])
        entry = client.pageForRequestMetaData["get_scores"]["big"]["false"]["0"]
        compare([entry.perPage, entry.showLoadMoreButton, entry.perSinglePage], [90, true, 30])
        // A page of 120 holds all 100: no more to load, and the list is read again at that size.
        client.loadMore(request)
        tryCompare(pages, "count", 4, 10000)
        compare(client.pageForRequestMetaData["get_scores"]["big"]["false"]["0"].showLoadMoreButton, false)
        client.getLeaderboardScores("big", 0, false)
        tryCompare(pages, "count", 5, 10000)
        compare(sent("get_scores").pop().per_page, 120)
    }

    function test_score_requests_data() {
        return [
            {"tag": "user scores", "call": api => api.getUserScore(["a", "b"], true, 24),
             "fields": {"action": "get_user_scores", "keys": ["a", "b"], "friends_only": true, "time_limit": 24}},
            {"tag": "all user scores", "call": api => api.getUserScore(),
             "fields": {"action": "get_user_scores"}},
            {"tag": "score history of the default leaderboard", "call": api => api.getScoreHistory("", 2, 10),
             "fields": {"action": "get_score_history", "key": "defaultLeaderboard", "page": 2, "per_page": 10}},
            {"tag": "scores sorted", "call": api => api.getLeaderboardScores("a", true, 168, 1, 5, "lowest_is_best"),
             "fields": {"action": "get_scores", "key": "a", "friends_only": true, "time_limit": 168, "page": 1,
                        "per_page": 5, "sort_order": "lowest_is_best"}},
            {"tag": "public challenges", "call": api => api.getChallenges("public", 5, 1, 10),
             "fields": {"action": "get_challenges", "state": "public", "exclude_challenger_id": 5, "page": 1,
                        "per_page": 10}},
            {"tag": "public challenge", "call": api => api.createChallenge(),
             "fields": {"action": "create_challenge"}},
        ]
    }

    // What the transport's score operations send; parameters left out are absent.
    function test_score_requests(data) {
        signIn()
        data.call(client.api)
        idle()
        const request = sent()[0]
        for (const field of ["token", "timestamp", "requestTimeStamp"])
            delete request[field]
        compare(request, data.fields)
    }

    function test_public_challenges() {
        signIn()
        emulator.control("POST", "seed", {"users": [{"ref": "bo"}, {"ref": "cy"}],
                                          "challenges": [{"challenger": "bo", "key": "duel", "state": "public",
                                                          "challengerScore": 10},
                                                         {"challenger": "cy", "key": "duel", "state": "public",
                                                          "challengerScore": 20}]})
        client.api.getChallenges("public")
        tryVerify(() => client.lastQueriedPublicChallengeList !== undefined, 10000)
        compare(client.lastQueriedPublicChallengeList.map(c => c.challenger_score.value).sort(), ["10.0", "20.0"])
    }

    function test_time_windows_data() {
        return [
            {"tag": "day", "timeLimit": 24, "values": ["50.0"]},
            {"tag": "week", "timeLimit": 168, "values": ["70.0", "60.0", "50.0"]},
            {"tag": "all time", "timeLimit": 0, "values": ["90.0", "70.0", "60.0", "50.0"]},
        ]
    }

    function test_time_windows(data) {
        // Just after midnight, so that the day does not fall within one calendar day.
        const now = Date.parse("2031-03-10T00:30:00Z") / 1000
        const day = 24 * 3600
        emulator.control("POST", "clock", {"now": now})
        signIn()
        seed([{"ref": "a"}, {"ref": "b"}, {"ref": "c"}, {"ref": "d"}],
             [{"user": "a", "key": "timed", "value": 50, "at": now - day + 60},
              {"user": "d", "key": "timed", "value": 60, "at": now - day - 1},
              {"user": "b", "key": "timed", "value": 70, "at": now - 3 * day},
              {"user": "c", "key": "timed", "value": 90, "at": now - 20 * day}])
        let page = null
        client.updateLeaderboardData.connect((leaderboardData, request) => page = leaderboardData)
        client.getLeaderboardScores("timed", data.timeLimit, false)
        tryVerify(() => page !== null, 10000)
        compare(page.scores.map(row => row.value), data.values)
        compare(client.pageForRequestMetaData["get_scores"]["timed"]["false"][String(data.timeLimit)].totalCount,
                data.values.length)
    }

    function test_show_leaderboard() {
        signIn({"gameNetworkView": viewFake})
        compare(client.leaderboardView, leaderboardFake)
        client.showLeaderboard("level-3", "week")
        compare([client.currentActiveLeaderboard, leaderboardFake.timeFrame, leaderboardFake.visible],
                ["level-3", "week", true])
        leaderboardFake.visible = false
        client.showLeaderboard(undefined, undefined, false)
        compare([client.currentActiveLeaderboard, leaderboardFake.timeFrame, leaderboardFake.visible],
                ["level-3", "week", false])
        compare(viewFake.shown, ["leaderboard", "leaderboard"])
        client.reloadLeaderboards(["level-3"])
        idle()
        compare(sent("get_scoreboards")[0].keys, ["level-3"])
        compare(client.leaderboards, [])
    }

    function test_challenge_created_and_scored() {
        signIn({"gameNetworkView": viewFake})
        const bo = seed([{"ref": "bo"}]).users.bo
        const created = spy("challengeCreated")
        client.createChallenge(bo)
        tryCompare(created, "count", 1, 10000)
        const challenge = created.signalArguments[0][0]
        compare(challenge.state, "created")
        compare(client.lastCreatedChallengeData.id, challenge.id)
        const submitted = spy("challengeWithScoreSubmitted")
        client.reportScore(40, "duel", [challenge.id])
        tryCompare(submitted, "count", 1, 10000)
        compare(submitted.signalArguments[0][0].state, "pending")
        client.showPendingChallengesOfFriends()
        tryVerify(() => client.pendingChallengesOfFriends !== undefined, 10000)
        compare(client.pendingChallengesOfFriends.map(c => c.id), [challenge.id])
        compare(sent("get_user_challenges").map(r => [r.filter, r.state]), [["as_challenger", "pending"]])
        compare(viewFake.shown, ["challenge"])
    }

    function test_challenge_accepted_and_completed() {
        signIn({"gameNetworkView": viewFake})
        const seeded = emulator.control("POST", "seed", {
            "users": [{"ref": "bo"}],
            "challenges": [{"challenger": "bo", "challenged": client.user.userId, "key": "duel",
                            "challengerScore": 40},
                           // Its score entries were deleted on the server.
                           {"challenger": "bo", "challenged": client.user.userId, "key": "duel"}]})
        const id = seeded.challenges[0]
        client.showOpenChallengesForLoggedInUser()
        tryVerify(() => client.openChallenges !== undefined, 10000)
        compare(client.openChallenges.map(c => c.id), [id])
        compare(client.lastQueriedUserChallengeList.length, 2)
        const accepted = spy("challengeAccepted")
        client.acceptChallenge(id)
        tryCompare(accepted, "count", 1, 10000)
        compare(accepted.signalArguments[0][0].state, "accepted")
        const completed = spy("challengeCompleted")
        client.reportScore(55, "duel", [id])
        tryCompare(completed, "count", 1, 10000)
        compare(completed.signalArguments[0][0].winner.id, client.user.userId)
        client.showChallengeHistory()
        tryVerify(() => client.challengeHistory !== undefined, 10000)
        compare(client.challengeHistory.map(c => c.id), [id])
        compare(sent("get_user_challenges").map(r => [r.filter, r.state]),
                [["as_challenged", "pending"], [undefined, "completed"]])
        // Another user: the lists and the leaderboards are cleared.
        client.__clearUserData()
        compare([client.openChallenges, client.challengeHistory, client.lastQueriedUserChallengeList],
                [undefined, undefined, undefined])
        compare(leaderboardFake.clearCount, 1)
    }

    function test_offline_report_is_decided_at_once_and_sent_later() {
        signIn()
        const highscores = spy("newHighscore")
        emulator.control("POST", "down")
        client.reportScore(30, "offline")
        compare(highscores.count, 1)
        compare(storedEntry("offline").value, 30)
        tryVerify(() => client.connectionError, 10000)
        const stored = offlineQueueReader.createObject(testCase, {"client": client})
        compare(stored.requests(testCase).map(r => [r.action, r.key, r.value]), [["submit_score", "offline", 30]])
        emulator.control("POST", "up")
        const inSync = spy("userScoreInSync")
        client.sync()
        tryCompare(inSync, "count", 1, 10000)
        compare(client.userScores["offline"].pos, 0)
        compare(stored.requests(testCase), [])
        tryVerify(() => !client.waitingForResponse, 10000)
        compare(sent("submit_score").map(request => [request.key, request.value]), [["offline", 30]])
    }
}

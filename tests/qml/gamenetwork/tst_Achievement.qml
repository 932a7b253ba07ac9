import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../fixture/gamenetwork"

// Achievements against the game network emulator: counted on the device first (also
// offline), sent as increments, replaced by the server's progress, and the server's
// confirmation of an unlock.
TestCase {
    id: testCase
    name: "Achievement"

    property var client: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Component {
        id: achievementComponent
        Achievement {}
    }

    // The client's user store, read as a second object over the same database.
    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    SignalSpy {
        id: unlockedSpy
        target: client
        signalName: "achievementUnlocked"
    }

    SignalSpy {
        id: approvedSpy
        target: client
        signalName: "achievementUnlockedAfterServerApproval"
    }

    FakeGameCenterItem {
        id: gameCenterFake
    }

    // Stands for the ready-made screens: records what the client hands to the achievement
    // screen and which screen it asks for.
    QtObject {
        id: viewStandIn

        property var shown: []
        property var achievementView: QtObject {
            property bool visible: false
            property var updates: []
            // What the client's userAchievements held when the server progress came in.
            property var progressBefore: []

            function updateServerAchievementsFromClientAchievements(progress) {
                updates = updates.concat([progress])
                progressBefore = progressBefore.concat([testCase.client.userAchievements])
            }
        }

        function show(state) {
            shown = shown.concat([state])
        }
    }

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function init() {
        // The demo game without its demo achievements.
        emulator.control("POST", "up")
        emulator.control("POST", "reset")
        emulator.control("POST", "seed", {"games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}]})
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        gameCenterFake.clearCalls()
        gameCenterFake.authenticated = false
        viewStandIn.shown = []
        viewStandIn.achievementView.visible = false
        viewStandIn.achievementView.updates = []
        viewStandIn.achievementView.progressBefore = []
        LogMessages.clear()
    }

    function cleanup() {
        if (client)
            client.destroy()
        client = null
    }

    function declare(specs) {
        return specs.map(spec => createTemporaryObject(achievementComponent, testCase, spec))
    }

    // Server definitions of the demo game's achievements.
    function defineOnServer(specs) {
        emulator.control("POST", "seed", {"achievements": specs})
    }

    function start(declared, properties) {
        client = clientComponent.createObject(testCase, Object.assign({
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/", "achievements": declare(declared)}, properties || {}))
        unlockedSpy.clear()
        approvedSpy.clear()
        return client
    }

    function signIn(declared, properties) {
        start(declared, properties)
        tryVerify(() => client.authenticated && client.userAchievementsInitiallySynced, 10000)
        settle()
    }

    function settle() {
        tryVerify(() => !client.waitingForResponse && client.offlineSendingQueue.length === 0, 10000)
    }

    function increments() {
        return emulator.control("GET", "requests").filter(entry => entry.action === "add_achievement_progress")
    }

    function counters() {
        return client.userAchievements.map(entry => [(entry.achievement || {}).key, entry.counter])
    }

    function loggedText(part) {
        return LogMessages.texts.some(text => text.indexOf(part) >= 0)
    }

    function test_declared_type() {
        const achievement = declare([{"key": "collector", "target": 4, "name": "Collector",
                                      "description": "Collect four", "data": "{\"tier\":1}"}])[0]
        compare(achievement.points, 5)
        verify(achievement.registerOnFacebook)
        verify(!achievement.unlocked)
        achievement.counter = 3
        compare(achievement.percent, 0.75)
        verify(!achievement.unlocked)
        achievement.counter = 4
        verify(achievement.unlocked)
        compare(achievement.generateServerRequestObject(),
                {"key": "collector", "target": 4, "points": 5, "name": "Collector", "description": "Collect four",
                 "data": "{\"tier\":1}", "registered_on_facebook": true})
    }

    function test_increment_past_the_target_unlocks_once() {
        defineOnServer([{"key": "first", "target": 2}, {"key": "second", "target": 3}])
        signIn([{"key": "first", "target": 2}, {"key": "second", "target": 3}])
        compare(counters(), [["first", 0], ["second", 0]])
        const before = new Date()

        client.incrementAchievement("first", 3)
        // Counted at once, in place at the first position, and announced once.
        compare(counters(), [["first", 2], ["second", 0]])
        const awardedAt = client.userAchievements[0].awarded_at
        verify(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/.test(awardedAt), awardedAt)
        verify(Math.abs(Date.parse(awardedAt) - before.getTime()) < 5000, awardedAt)
        compare(unlockedSpy.count, 1)
        compare(unlockedSpy.signalArguments[0][0], "first")
        compare(userStore.getValue("userAchievements"), client.userAchievements)

        tryCompare(approvedSpy, "count", 1, 10000)
        compare(approvedSpy.signalArguments[0][0], "first")
        settle()
        compare(increments().map(entry => [entry.request.key, entry.request.amount]), [["first", 3]])
        // The server's entry took the local one's place.
        compare(counters(), [["first", 2], ["second", 0]])
        compare(client.userAchievements[0].achievement.target, 2)

        // Already awarded: nothing is counted or sent any more.
        client.incrementAchievement("first", 1)
        client.unlockAchievement("first")
        wait(200)
        compare(increments().length, 1)
        compare(unlockedSpy.count, 1)
        compare(counters(), [["first", 2], ["second", 0]])
    }

    function test_local_unlock_without_server_approval() {
        // The game's target is below the server's: the device unlocks, the server does not.
        defineOnServer([{"key": "early", "target": 3}])
        signIn([{"key": "early", "target": 1}])
        client.incrementAchievement("early")
        compare(unlockedSpy.count, 1)
        settle()
        compare(increments()[0].reply.data.just_awarded, false)
        compare(approvedSpy.count, 0)
        compare(counters(), [["early", 1]])
        compare(client.userAchievements[0].awarded_at, null)
    }

    function test_unknown_keys_change_nothing() {
        defineOnServer([{"key": "first", "target": 2}])
        signIn([{"key": "first", "target": 2}])
        const progress = JSON.stringify(client.userAchievements)
        emulator.control("DELETE", "requests")
        client.incrementAchievement("missing", 1)
        client.unlockAchievement("missing")
        wait(200)
        compare(JSON.stringify(client.userAchievements), progress)
        compare(JSON.stringify(userStore.getValue("userAchievements")), progress)
        compare(emulator.control("GET", "requests"), [])
        compare(unlockedSpy.count, 0)
        verify(loggedText("ERROR: ZMGN: reportAchievement: the achievement with key missing was not found"))
        verify(loggedText("ERROR: ZMGN: unlockAchievement was called for key missing which is not in the achievements"))
        compare(client.getAchievementFromKey("missing"), undefined)
        compare(client.getAchievementFromKey("first").target, 2)
    }

    function test_unlock_sends_the_target_and_reports_to_the_game_service() {
        defineOnServer([{"key": "boss", "target": 4}])
        signIn([{"key": "boss", "target": 4}], {"gameCenterItem": gameCenterFake})
        client.getAchievementFromKey("boss").counter = 2
        client.unlockAchievement("boss")
        // Signed out of the game service: nothing reported there.
        compare(gameCenterFake.callsOf("reportAchievement"), [])
        settle()
        compare(increments().map(entry => entry.request.amount), [4])
        compare(approvedSpy.count, 1)

        defineOnServer([{"key": "runner", "target": 2}])
        client.achievements = declare([{"key": "runner", "target": 2, "counter": 1}])
        gameCenterFake.authenticated = true
        client.incrementAchievement("runner", 0, true)
        compare(gameCenterFake.callsOf("reportAchievement"), [["runner", 50, true]])
        settle()
        compare(increments()[1].request.amount, 1)
    }

    function test_offline_progress_survives_the_servers_reply() {
        // "second" is not known to the server yet, so its local entry is the device's own.
        defineOnServer([{"key": "first", "target": 5}])
        signIn([{"key": "first", "target": 5}, {"key": "second", "target": 3}])
        compare(counters(), [["first", 0]])
        emulator.control("POST", "down")
        client.incrementAchievement("second", 2)
        client.incrementAchievement("second", 1)
        compare(counters(), [["first", 0], ["second", 3]])
        compare(unlockedSpy.count, 1)
        tryVerify(() => JSON.stringify(client.offlineSendingQueue.map(request => request.amount)) === "[2,1]", 10000)

        // Back online, with "second" registered meanwhile: the queued increments are sent;
        // each reply replaces its own entry and keeps the other.
        defineOnServer([{"key": "second", "target": 3}])
        emulator.control("POST", "up")
        client.incrementAchievement("first", 1)
        tryVerify(() => !client.connectionError, 10000)
        settle()
        compare(increments().map(entry => [entry.request.key, entry.request.amount]),
                [["second", 2], ["second", 1], ["first", 1]])
        compare(counters(), [["first", 1], ["second", 3]])
        compare(client.userAchievements[1].achievement.target, 3)
        compare(approvedSpy.count, 1)
        compare(userStore.getValue("userAchievements"), client.userAchievements)
    }

    function test_stored_progress_without_keys_is_dropped_on_the_next_reply() {
        defineOnServer([{"key": "first", "target": 5}])
        signIn([{"key": "first", "target": 5}])
        // Progress stored by an older version, whose entries made on the device had no key.
        userStore.setValue("userAchievements", [{"counter": 4}])
        client.userAchievements = [{"counter": 4}]
        // The keyless entry ends the search: a new entry is added behind it.
        client.incrementAchievement("first", 1)
        verify(loggedText("ERROR: localAchievements are not set correctly:"))
        compare(client.userAchievements.length, 2)
        compare(client.userAchievements[1].counter, 1)
        tryVerify(() => loggedText("ERROR: ZMGN: localAchievements has incorrect value, clearing it"), 10000)
        compare(client.userAchievements, undefined)
        compare(userStore.getValue("userAchievements"), undefined)
    }

    function test_server_progress_reaches_the_screen_first() {
        defineOnServer([{"key": "first", "target": 2}])
        signIn([{"key": "first", "target": 2}], {"gameNetworkView": viewStandIn})
        const updates = viewStandIn.achievementView.updates
        compare(updates.length, 1)
        compare(updates[0].map(entry => entry.achievement.key), ["first"])
        compare(viewStandIn.achievementView.progressBefore, [undefined])

        client.showAchievements()
        verify(viewStandIn.achievementView.visible)
        compare(viewStandIn.shown, ["achievement"])
        tryVerify(() => viewStandIn.achievementView.updates.length === 2, 10000)

        // Registering an achievement asks for the progress again, which then lists it.
        const registered = declare([{"key": "social", "name": "Social", "description": "Share once", "points": 10}])[0]
        client.api.saveAchievement(registered.generateServerRequestObject())
        tryVerify(() => client.userAchievements.length === 2, 10000)
        compare(client.userAchievements[1].achievement.name, "Social")
        compare(viewStandIn.achievementView.updates.length, 3)
    }

    function test_without_a_screen_the_progress_is_still_taken() {
        defineOnServer([{"key": "first", "target": 2}])
        signIn([{"key": "first", "target": 2}])
        verify(loggedText("ERROR: no achievementDelegate found in handleServerResponse"))
        compare(counters(), [["first", 0]])
        client.showAchievements()
        verify(loggedText("ERROR: DaxumGameNetwork: no achievementDelegate set, but showAchievements is called"))
        settle()
        compare(emulator.control("GET", "requests").filter(entry => entry.action === "get_achievement_progress").length, 2)
    }
}

import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"

// The "More" page signed in to the emulated Jira Cloud: rows by site count and
// platform, each row's action by its position, the sign-out question and the version
// line.
WexaTestCase {
    id: testCase
    name: "SettingsPage"
    mode: "cloud"

    // The questions asked, {title, text}, in order.
    property var questions: []

    readonly property int clearCacheRow: 0
    readonly property int settingsRow: 1
    readonly property int logoutRow: 2
    readonly property int switchSiteRow: 3
    readonly property int rateRow: 4
    readonly property int shareRow: 5
    readonly property int websiteRow: 6
    readonly property int contactRow: 7
    readonly property int aboutRow: 8

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            testCase.questions.push({ title: dialog.text, text: dialog.informativeText })
        }
    }

    Component {
        id: stackComponent
        NavigationStack {}
    }

    Component {
        id: pageComponent
        SettingsPage {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        useLook("desktop")
        OpenedUrls.clear()
    }

    // A signed-in "More" page on its stack; the accessible-resources reply can be
    // replaced to change the sites.
    function openPage(sites) {
        // Made before the data model, so that the page goes before it.
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        createModel()
        if (sites)
            fault("/oauth/token/accessible-resources", 200, 1, { body: sites })
        signIn()
        stack.push(pageComponent)
        tryCompare(stack, "transitioning", false)
        questions = []
        return stack
    }

    function listOf(stack) {
        return findChild(stack.currentPage, "_AppListView")
    }

    function rowAt(stack, position) {
        const list = listOf(stack)
        list.positionViewAtIndex(position, ListView.Contain)
        return list.itemAtIndex(position)
    }

    // Clicks the row and waits until its action has run (it runs after the click's
    // handler).
    function clickRow(stack, position) {
        const row = rowAt(stack, position)
        verify(row.visible && row.height > 0, "row " + position + " is shown")
        const selected = spyOn(row, "selected")
        mouseClick(row)
        compare(selected.count, 1)
        wait(0)
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_rowsBySitesAndPlatform_data() {
        return [
            { tag: "two sites on the desktop", sites: null, look: "desktop",
              shown: [true, true, true, true, false, false, true, true, true] },
            { tag: "one site on the desktop", sites: 1, look: "desktop",
              shown: [true, true, true, false, false, false, true, true, true] },
            { tag: "one site on iOS", sites: 1, look: "ios",
              shown: [true, true, true, false, true, true, true, true, true] }
        ]
    }

    function test_rowsBySitesAndPlatform(data) {
        const stack = openPage(data.sites ? seeded.sites.slice(0, data.sites) : null)
        useLook(data.look)
        const list = listOf(stack)
        compare(list.count, 9)
        const shown = []
        for (let position = 0; position < 9; ++position) {
            const row = rowAt(stack, position)
            shown.push(row.visible && row.height > 0)
        }
        compare(shown, data.shown)
        compare(rowAt(stack, settingsRow).text, "Settings")
        compare(rowAt(stack, aboutRow).text, "About this App")
    }

    // With one site the hidden "Switch Site" keeps the later rows' actions in place.
    function test_rowsOpenTheirPages_data() {
        return [
            { tag: "settings", row: 1, title: "Settings" },
            { tag: "about", row: 8, title: "About" }
        ]
    }

    function test_rowsOpenTheirPages(data) {
        const stack = openPage(seeded.sites.slice(0, 1))
        clickRow(stack, data.row)
        tryCompare(stack, "depth", 2)
        compare(stack.currentPage.title, data.title)
    }

    function test_switchSiteRowOpensTheSiteChoice() {
        const stack = openPage()
        clickRow(stack, switchSiteRow)
        tryCompare(stack, "depth", 2)
        compare(String(stack.currentPage.title), "Choose a Site")
    }

    function test_linkRows_data() {
        return [
            { tag: "website", row: 6, opened: "https://wexa.app" },
            { tag: "contact", row: 7, opened: "mailto:support@wexa.app" }
        ]
    }

    function test_linkRows(data) {
        const stack = openPage()
        clickRow(stack, data.row)
        compare(OpenedUrls.urls.length, 1)
        verify(OpenedUrls.urls[0].startsWith(data.opened), OpenedUrls.urls[0])
        if (data.row === contactRow)
            verify(decodeURIComponent(OpenedUrls.urls[0]).endsWith("?subject=[Wexa App] Contact"), OpenedUrls.urls[0])
        compare(stack.depth, 1)
    }

    readonly property string clearCacheText: "This clears all locally loaded data and reloads it from Jira. "
                                             + "Your favorite issues will also be forgotten."
    readonly property string timersWarning: "Warning: You have running worklogs, which will be lost."
    readonly property string discardWarning: "Warning: Your running timers and unsaved worklogs will be discarded. "
                                             + "Changes already on their way to Jira are saved on the current site, "
                                             + "or Wexa tells you that they were not."

    function startTimer() {
        waitForIssues(["DEMO-1"])
        logic.startNewWorklog(issueId("DEMO-1"))
        verify(dataModel.hasUnsavedWorklogs())
    }

    // Clearing the cache also ends the running timers: the question says so then.
    function test_clearCacheAsksFirst_data() {
        return [
            { tag: "OK", accept: true, cleared: 1, timer: false },
            { tag: "Cancel", accept: false, cleared: 0, timer: false },
            { tag: "OK with a running timer", accept: true, cleared: 1, timer: true },
            { tag: "Cancel with a running timer", accept: false, cleared: 0, timer: true }
        ]
    }

    function test_clearCacheAsksFirst(data) {
        const stack = openPage()
        if (data.timer)
            startTimer()
        const cleared = spyOn(logic, "clearCache")
        const reloaded = spyOn(logic, "reloadWorklogs")
        answerNextDialog(data.accept)
        clickRow(stack, clearCacheRow)
        compare(questions.length, 1)
        compare(questions[0].title, "Clear Cache?")
        compare(questions[0].text, data.timer ? clearCacheText + "\n\n" + timersWarning : clearCacheText)
        compare(cleared.count, data.cleared)
        compare(reloaded.count, data.cleared)
        compare(dataModel.hasUnsavedWorklogs(), data.timer && !data.accept)
        tryCompare(dataModel, "loading", false, 15000)
    }

    function test_logoutAsksFirst_data() {
        return [
            { tag: "OK", accept: true, timer: false },
            { tag: "Cancel", accept: false, timer: false },
            { tag: "OK with a running timer", accept: true, timer: true },
            { tag: "OK with a change waiting", accept: true, waiting: true },
            { tag: "Cancel with a change waiting", accept: false, waiting: true }
        ]
    }

    // The sign-out waits until the row's click handler has returned: the rows it
    // rebuilds (the site list is emptied) must not be deleted under that handler, which
    // an event loop run by the secret store during the sign-out would do. Run once more
    // against a real Secret Service: the sign-out completes. Running timers and a change
    // of worklogs waiting out a rate limit are discarded, and the question says so; the
    // change is reported as not sent.
    function test_logoutAsksFirst(data) {
        const stack = openPage()
        if (data.timer)
            startTimer()
        if (data.waiting) {
            tryCompare(dataModel, "loading", false, 15000)
            startChange("update", { status: 429, retryAfter: 120 })
            tryVerify(() => dataModel.hasWaitingWorklogChanges(), 15000, "the change waits")
            events = []
        }
        answerNextDialog(data.accept)
        let signedInWhenTheClickIsHandled = null
        rowAt(stack, logoutRow).selected.connect(() => signedInWhenTheClickIsHandled = dataModel.loggedIn)
        clickRow(stack, logoutRow)
        compare(signedInWhenTheClickIsHandled, true)
        compare(questions.length, 1)
        compare(questions[0].title, "Logout?")
        compare(questions[0].text, data.timer || data.waiting ? discardWarning : "")
        compare(dataModel.loggedIn, !data.accept)
        compare(dataModel.hasWaitingWorklogChanges(), !!data.waiting && !data.accept)
        compare(eventsNamed("changeNotSaved").map(event => event.args), data.waiting && data.accept ? [["alpha", true]] : [])
        if (!data.accept)
            return
        compare(dataModel.hasUnsavedWorklogs(), false)
        for (const key of ["currentCloudId", "jiraSites", "expiresAt", "unsavedWorklogs", "savedWorklogs", "issues"])
            compare(store.getValue(key), undefined, key)
        compare(NativeUtils.getKeychainValue("accessToken"), "")
        compare(NativeUtils.getKeychainValue("refreshToken"), "")
        compare(listOf(stack).count, 9)
    }

    function test_header() {
        const stack = openPage()
        const name = findChild(listOf(stack).headerItem, "displayNameText")
        compare(name.text, dataModel.userProfile.displayName)
        verify(name.text !== "")
        dispatcher.logout()
        compare(name.text, "")
    }

    function test_fifthClickOnTheVersionShowsTheSdkAndQt() {
        const stack = openPage()
        const list = listOf(stack)
        list.positionViewAtEnd()
        const version = findChild(list.footerItem, "versionText")
        const plain = "Made with Daxum SDK\nApp Version %1 (%2)".arg(system.appVersionName).arg(system.appVersionCode)
        const details = "\nDaxum " + system.daxumVersion + " (" + system.daxumVersionRef + "), Qt " + system.qtVersion
        compare(version.text, plain)
        for (let click = 1; click <= 4; ++click)
            mouseClick(version)
        compare(version.text, plain)
        mouseClick(version)
        compare(version.text, plain + details)
        mouseClick(version)
        mouseClick(version)
        compare(version.text, plain + details)
    }
}

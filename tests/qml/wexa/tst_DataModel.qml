import QtQuick
import QtQuick.LocalStorage
import QtTest
import Daxum
import "../../../app/qml/logic"

// The data model without a Jira: cache, timers, totals and the model refresh.
TestCase {
    id: testCase
    name: "DataModel"

    QtObject {
        id: testDispatcher
        signal startWorklog(string tempId, var issueId)
        signal removeRunningWorklog(string tempId)
        signal clearCache()
        function getUrlParameter(url, name) {
            const match = new RegExp("[?&]" + name + "=([^&#]*)").exec(String(url))
            return match ? decodeURIComponent(match[1]) : ""
        }
    }

    Storage {
        id: store
    }

    Component {
        id: modelComponent
        DataModel {
            dispatcher: testDispatcher
        }
    }

    readonly property var issue: ({ id: "10", key: "DEMO-1", fields: { summary: "Write the report",
                                    issuetype: { iconUrl: "/icons/task.png" } } })

    function createModel() {
        const model = createTemporaryObject(modelComponent, testCase)
        verify(model)
        return model
    }

    function test_emptyStoreNobodySignedIn() {
        const model = createModel()
        compare(model.initialized, true)
        compare(model.loggedIn, false)
        compare(model.worklogs.count, 0)
        compare(model.issuesModel.count, 0)
        compare(model.searchResults.count, 0)
        compare(model.hasUnsavedWorklogs(), false)
    }

    function test_timerStartsAtTopAndGoesAway() {
        const model = createModel()
        model._issues = { "10": issue }
        testDispatcher.startWorklog("UNSAVED_a", "10")
        compare(model.worklogsModel[0].id, "UNSAVED_a")
        compare(model.worklogsModel[0].tracking, true)
        compare(model.worklogsModel[0].title, "Write the report")
        verify(/^<b>DEMO-1<\/b> at \d\d:\d\d$/.test(model.worklogsModel[0].description))
        verify(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}\+0000$/.test(model.worklogsModel[0].started))
        tryCompare(model.worklogs, "count", 1)
        verify(store.getValue("unsavedWorklogs")["UNSAVED_a"] !== undefined)

        testDispatcher.removeRunningWorklog("UNSAVED_a")
        compare(store.getValue("unsavedWorklogs"), undefined)
        tryCompare(model.worklogs, "count", 0)
    }

    function test_totalsCountEveryCachedWorklog() {
        const model = createModel()
        const saved = {}
        const monday = new Date(model.currentDate.getTime())
        monday.setDate(monday.getDate() - (monday.getDay() + 6) % 7)
        for (let i = 0; i < 150; ++i) {
            const started = new Date(monday.getTime() + i * 60000 + 8 * 3600000)
            saved[String(1000 + i)] = { id: String(1000 + i), issueId: "10", started: started.toISOString().replace("Z", "+0000"),
                                        timeSpent: "1m", timeSpentSeconds: 60, comment: "" }
        }
        model._savedWorklogs = saved
        model.reloadModels()
        tryVerify(() => model.worklogsModel.length === 150)
        tryCompare(model.worklogs, "count", 100)
        compare(model.getCurrentWeekTotal(), 150 * 60)
        compare(model.getWorkdayTotal(model.workdayLabel(monday)), 150 * 60)
        compare(model.getWeekNumber(new Date(2024, 11, 30)), 1)
    }

    function worklog(id, issueId, started, seconds, comment) {
        return { id: id, issueId: issueId, started: started, timeSpent: "", timeSpentSeconds: seconds,
                 tracking: false, comment: comment }
    }

    // The rows of the cache, newest first, with their workday totals (Europe/Berlin: 22:30
    // UTC on 9 December is 23:30 there, 23:30 UTC already 10 December); a worklog of an
    // issue that is not cached shows its time alone. Issues without an id are not merged.
    function test_rowsAndWorkdayTotalsOfTheCache() {
        const model = createModel()
        model.mergeIssues([null, 5, { key: "DEMO-9" }, issue])
        tryCompare(model.issuesModel, "count", 1)
        model._savedWorklogs = {
            "1": worklog("1", "10", "2024-12-09T08:00:00.000+0100", 1800, "Drafted"),
            "2": worklog("2", "10", "2024-12-09T22:30:00.000+0000", 3600, ""),
            "3": worklog("3", "10", "2024-12-09T23:30:00.000+0000", 600, ""),
            "4": worklog("4", "99", "2024-12-09T07:00:00.000+0100", 60, "Note")
        }
        model.reloadModels()
        tryVerify(() => model.worklogsModel.length === 4)
        const rows = model.worklogsModel
        compare(rows.map(row => row.id), ["3", "2", "1", "4"])
        compare(rows.map(row => row.description), ["<b>DEMO-1</b> at 00:30", "<b>DEMO-1</b> at 23:30",
                                                   "<b>DEMO-1</b> at 08:00<br>Drafted", "07:00"])
        compare(rows.map(row => [row.title, row.imageSrc]), [["Write the report", "/icons/task.png"],
            ["Write the report", "/icons/task.png"], ["Write the report", "/icons/task.png"], ["", ""]])
        compare(model.getWorkdayTotal(model.workdayLabel(new Date(2024, 11, 9))), 5460)
        compare(model.getWorkdayTotal(model.workdayLabel(new Date(2024, 11, 10))), 600)
    }

    // Jira's ids are plain ids, also those that name a member of a script object: a
    // worklog under such an id is listed, with the time alone while its issue (under such
    // an id too) is not cached, with the issue once it is, and as it changed during a
    // refresh.
    function test_idsNamingObjectMembers_data() {
        return ["__proto__", "constructor", "hasOwnProperty", "toString"].map(id => ({ tag: id, id: id }))
    }

    function test_idsNamingObjectMembers(data) {
        const model = createModel()
        const rows = () => model.worklogsModel.map(row => [row.id, row.title, row.description])
        model._savedWorklogs = {}
        model.putWorklog(worklog(data.id, data.id, "2024-12-09T08:00:00.000+0100", 1800, ""))
        compare(rows(), [[data.id, "", "08:00"]])
        model.mergeIssues([{ id: data.id, key: "ODD-1", fields: { summary: "Odd one" } }])
        tryVerify(() => model.hasIssue(data.id), 5000, "the issue is cached")
        compare(model.issues[data.id].key, "ODD-1")
        compare(rows(), [[data.id, "Odd one", "<b>ODD-1</b> at 08:00"]])
        model.reloadModels()
        model.putWorklog(worklog(data.id, data.id, "2024-12-09T09:00:00.000+0100", 1800, ""))
        tryCompare(model, "_refreshGenerations", [])
        compare(rows(), [[data.id, "Odd one", "<b>ODD-1</b> at 09:00"]])
    }

    // A worklog dropped while refreshes are under way never shows again, neither when
    // the refresh that started before the drop lands nor after the last one.
    function test_rowDroppedDuringRefreshesStaysGone() {
        const model = createModel()
        const saved = {}
        for (let i = 0; i < 3; ++i)
            saved[String(2000 + i)] = { id: String(2000 + i), issueId: "10", started: "2024-03-0" + (i + 4) + "T09:00:00.000+0000",
                                        timeSpent: "1h", timeSpentSeconds: 3600, comment: "" }
        model._savedWorklogs = saved
        model.reloadModels()
        tryCompare(model.worklogs, "count", 3)

        const shown = []
        const watch = () => shown.push(model.worklogsModel.map(row => row.id).join(","))
        model.reloadModels()
        model.reloadModels()
        model.dropWorklog("2001")
        model.worklogsModelChanged.connect(watch)
        tryVerify(() => model._refreshGenerations.length === 0)
        wait(20)
        model.worklogsModelChanged.disconnect(watch)
        verify(shown.length >= 2)
        compare(shown.filter(ids => ids.indexOf("2001") >= 0), [])
        compare(model.worklogs.count, 2)
        compare(model.getWorkdayTotal(model.workdayLabel(new Date(2024, 2, 5))), 0)
    }

    function test_clearCacheResetsSettingsAndForgetsFavourites() {
        const model = createModel()
        model.settings.load()
        model.settings.toggleTimeLinked()
        model.favorites.setFavorite("10", true)
        compare(Object.values(store.getValue("favoritesBySite")), [["10"]])
        testDispatcher.clearCache()
        compare(model.settings.timeLinked, true)
        compare(store.getValue("timeLinked"), true)
        compare(store.getValue("favoritesBySite"), undefined)
        compare(model.favorites.isFavorite("10"), false)
        const twoWeeksAgo = Date.now() - 14 * 86400000
        verify(Math.abs(model.lastWorklogUpdatedLoadDate.getTime() - twoWeeksAgo) < 60000)
    }

    // A site's favourites are kept under its id whatever the id is, also one that names a
    // member of a script object: a site without any has none and nothing is left out, and
    // those set, also after Clear Cache, are there after a restart, beside another site's.
    function test_favouritesOfAnySiteId_data() {
        return ["__proto__", "constructor", "hasOwnProperty", "toString", "alpha"].map(site => ({ tag: site, site: site }))
    }

    function test_favouritesOfAnySiteId(data) {
        store.clearValue("favoritesBySite")
        let model = createModel()
        const restartOn = site => {
            model.destroy()
            model = createModel()
            compare(model.favorites.load(site), 0, "nothing left out")
            return model.favorites.favoriteIssues
        }
        compare(model.favorites.load("other"), 0)
        model.favorites.setFavorite("11", true)
        compare(model.favorites.load(data.site), 0, "nothing left out")
        compare(model.favorites.favoriteIssues, [])
        model.favorites.setFavorite("10", true)
        compare(restartOn(data.site), ["10"])
        compare(restartOn("other"), ["11"])

        restartOn(data.site)
        model.favorites.forget()
        model.favorites.setFavorite("12", true)
        compare(restartOn(data.site), ["12"])
        model.favorites.forget()
    }

    function test_authorizationRedirect() {
        const model = createModel()
        const state = testDispatcher.getUrlParameter(String(model.authorizationUrl), "state")
        verify(state.length >= 16)
        verify(String(model.authorizationUrl).indexOf("redirect_uri=" + encodeURIComponent(model.redirectUri)) > 0)
        compare(model.authorizationCode("https://localhost:1337/?code=abc&state=wrong"), "")
        compare(model.authorizationCode("https://localhost:1338/?code=abc&state=" + state), "")
        compare(model.authorizationCode("http://localhost:1337/?code=abc&state=" + state), "")
        compare(model.authorizationCode("https://localhost:1337/other?code=abc&state=" + state), "")
        compare(model.authorizationCode("https://localhost:1337/?code=abc&state=" + state), "abc")
        // Taken once: the state is renewed.
        compare(model.authorizationCode("https://localhost:1337/?code=abc&state=" + state), "")
    }

    function test_overlappingIssueMergesKeepBoth() {
        const model = createModel()
        model.mergeIssues([issue])
        model.mergeIssues([{ id: "11", key: "DEMO-2", fields: { summary: "Fix the printer" } }])
        tryCompare(model.issuesModel, "count", 2)
        compare(Object.keys(store.getValue("issues")).sort(), ["10", "11"])
    }

    function test_overlappingMergesApplyInOrder() {
        const model = createModel()
        const first = summary => ({ id: "10", key: "DEMO-1", fields: { summary: summary } })
        const second = summary => ({ id: "11", key: "DEMO-2", fields: { summary: summary } })
        model.mergeIssues([first("one"), second("one")])
        model.mergeIssues([first("two")])
        tryCompare(model.issuesModel, "count", 2)
        compare(model.issues["10"].fields.summary, "two")
        // Merges that overlap in the issues they carry: the later one wins, and none is lost.
        model.mergeIssues([first("three"), { id: "12", key: "DEMO-3", fields: { summary: "one" } }])
        model.mergeIssues([second("two")])
        model.mergeIssues([first("four"), { key: "DEMO-9", fields: {} }])
        tryCompare(model.issuesModel, "count", 3)
        compare(["10", "11", "12"].map(id => model.issues[id].fields.summary), ["four", "two", "one"])
        const stored = store.getValue("issues")
        compare(Object.keys(stored), ["10", "11", "12"])
        compare(["10", "11", "12"].map(id => stored[id].fields.summary), ["four", "two", "one"])
        // A merge asked for before a clearing never lands after it.
        model.mergeIssues([{ id: "13", key: "DEMO-4", fields: { summary: "late" } }])
        testDispatcher.clearCache()
        wait(50)
        compare(model.issuesModel.count, 0)
        compare(store.getValue("issues"), undefined)
    }

    // --- a cache written by the earlier data layer (one JSON text per key) -----------

    function fixtureText(key) {
        return FileUtils.readFile(FileUtils.stripSchemeFromUrl(Qt.resolvedUrl("../../cpp/wexa/cache/" + key + ".json"))).trim()
    }

    function storeDatabase() {
        return LocalStorage.openDatabaseSync(String(system.getConfigValue("identifier") || "") + "-", "1.0",
                                             "StorageDatabase", 100000)
    }

    function storeText(key, text) {
        storeDatabase().transaction(tx => tx.executeSql("INSERT OR REPLACE INTO settings VALUES (?,?)", [key, text]))
    }

    // The stored text itself, once the writes asked for are done.
    function storedText(key) {
        store.getValue(key)
        let text = null
        storeDatabase().readTransaction(tx => {
            const rows = tx.executeSql("SELECT value FROM settings WHERE setting=?", [key]).rows
            text = rows.length > 0 ? rows.item(0).value : null
        })
        return text
    }

    function test_cacheOfTheEarlierVersionLoadsUnchanged() {
        const worklogsText = fixtureText("savedWorklogs")
        const issuesText = fixtureText("issues")
        store.getValue("issues")
        storeText("savedWorklogs", worklogsText)
        storeText("issues", issuesText)
        store.setValue("jiraBaseUrl", "http://127.0.0.1:9")
        store.setValue("jiraUser", "anna")
        NativeUtils.setKeychainValue("jiraPassword", "secret")
        const model = createModel()
        verify(model.loggedIn)
        const worklogs = JSON.parse(worklogsText)
        const issues = JSON.parse(issuesText)
        compare(JSON.stringify(model._savedWorklogs), worklogsText)
        compare(JSON.stringify(model.issues), issuesText)
        const ids = Object.keys(worklogs)
        tryVerify(() => model.worklogsModel.length === ids.length)
        for (const row of model.worklogsModel)
            compare(row.title, issues[worklogs[row.id].issueId].fields.summary)

        // Changes are written in the same format: the text the earlier version would write.
        const changed = JSON.parse(JSON.stringify(worklogs[ids[0]]))
        changed.timeSpentSeconds = 4321
        worklogs[ids[0]] = changed
        model.putWorklogAndSave(changed)
        delete worklogs[ids[1]]
        model.deleteWorklogFromCache(ids[1])
        const issue = JSON.parse(JSON.stringify(issues[Object.keys(issues)[0]]))
        issue.fields.summary = "Renamed"
        issues[issue.id] = issue
        model.mergeIssues([issue])
        tryVerify(() => model.issues[issue.id].fields.summary === "Renamed")
        compare(storedText("savedWorklogs"), JSON.stringify(worklogs))
        compare(storedText("issues"), JSON.stringify(issues))
        tryVerify(() => model.worklogsModel.some(row => row.title === "Renamed"))

        store.clearAll()
        NativeUtils.clearKeychainValue("jiraPassword")
    }

    SignalSpy {
        id: favoriteSpy
        signalName: "favoriteUpdated"
    }

    function test_favourites() {
        const model = createModel()
        favoriteSpy.target = model.favorites
        favoriteSpy.clear()
        model._issues = { "10": issue, "11": { id: "11", key: "DEMO-2", fields: { summary: "Fix the printer",
                          status: { name: "Done", statusCategory: { colorName: "green" } } } } }
        const favorites = model.favorites
        favorites.setFavorite("11", true)
        favorites.setFavorite("11", true)
        favorites.setFavorite("12", false)
        compare(favoriteSpy.count, 1)
        compare(Object.values(store.getValue("favoritesBySite")), [["11"]])
        favorites.setFavorite("10", true)
        tryCompare(favorites.favoritesModel, "count", 2)
        const first = favorites.favoritesModel.get(0)
        compare(first.key, "DEMO-1")
        compare(first.statusColorName, "gray")
        compare(favorites.favoritesModel.get(1).statusColorName, "green")
        // One role by its name, as a sort/filter proxy model gives it.
        compare(favorites.favoritesModel.get(1, "statusColorName"), "green")
        compare(favorites.favoritesModel.get(0, "key"), "DEMO-1")
        compare(favorites.favoritesModel.get(0, "noSuchRole"), undefined)
        compare(favorites.favoritesModel.get(2, "key"), undefined)
        favorites.setFavorite("10", false)
        compare(favorites.favoritesModel.count, 1)
        compare(favorites.favoritesModel.get(0).summaryText, "Fix the printer")
    }
}

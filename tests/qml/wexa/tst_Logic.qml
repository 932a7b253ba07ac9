import QtQuick
import QtTest
import Daxum
import "../../../app/qml/logic"

TestCase {
    id: testCase
    name: "Logic"

    Storage {
        id: appSettingsStore
        databaseName: "settings"
    }

    Logic {
        id: dispatcher
        appSettings: appSettingsStore
        model: null
    }

    SignalSpy { id: searchSpy; target: dispatcher; signalName: "searchIssues" }
    SignalSpy { id: clearSpy; target: dispatcher; signalName: "clearSearchResults" }
    SignalSpy { id: clearCacheSpy; target: dispatcher; signalName: "clearCache" }
    SignalSpy { id: reloadSpy; target: dispatcher; signalName: "reloadWorklogs" }

    function test_doSearch() {
        searchSpy.clear()
        clearSpy.clear()
        dispatcher.doSearch("a")
        compare(searchSpy.count, 0)
        compare(clearSpy.count, 0)
        dispatcher.doSearch("ab")
        compare(searchSpy.count, 1)
        compare(searchSpy.signalArguments[0][0], "ab")
        dispatcher.doSearch("")
        compare(clearSpy.count, 1)
    }

    function test_getUrlParameter() {
        const url = "https://localhost:1337/?code=A%2BB&state=s+t&list[0]=x#frag"
        compare(dispatcher.getUrlParameter(url, "code"), "A+B")
        compare(dispatcher.getUrlParameter(url, "state"), "s t")
        compare(dispatcher.getUrlParameter(url, "list[0]"), "x")
        compare(dispatcher.getUrlParameter(url, "error"), "")
    }

    function test_tempIdsAreUniqueAndMarked() {
        const ids = {}
        for (let i = 0; i < 50; ++i) {
            const id = dispatcher.createTempWorklogId()
            verify(/^UNSAVED_[0-9a-f]{32}$/.test(id), id)
            verify(!ids[id])
            ids[id] = true
        }
        verify(dispatcher.isTempWorklog({ id: "UNSAVED_1" }))
        verify(!dispatcher.isTempWorklog({ id: "10001" }))
    }

    function test_clearCacheAndReloadShowsHintsAgain() {
        appSettingsStore.setValue("firstAddedWorklog", true)
        appSettingsStore.setValue("firstWorklogEdit", true)
        clearCacheSpy.clear()
        reloadSpy.clear()
        dispatcher.clearCacheAndReload()
        compare(appSettingsStore.getValue("firstAddedWorklog"), undefined)
        compare(appSettingsStore.getValue("firstWorklogEdit"), undefined)
        compare(clearCacheSpy.count, 1)
        compare(reloadSpy.count, 1)
    }

    function test_noAnalyticsOutsidePublishBuilds() {
        compare(dispatcher.publishBuild, false)
        compare(dispatcher.analyticsApiKey, "")
        dispatcher.logEvent("Clicked LoginButton", { page: "LoginPage" })
        dispatcher.logUser(null)
    }
}

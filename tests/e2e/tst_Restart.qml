import QtQuick
import QtTest
import Daxum
import DaxumTest

// A second start on the same storage shows the cached worklogs and favourites while
// Jira has not answered yet.
EndToEndTestCase {
    name: "Restart"
    mode: "server"

    function test_cachedListsBeforeAnyReply() {
        startApp()
        signInThroughForm()
        tryCompare(worklogList(), "count", 3, 15000)
        closeHints()
        clickRowAction(worklogRow(row => row.title === "Fix the printer", "the worklog of DEMO-2"), "favoriteButton")
        tryVerify(() => main.dataModel.favorites.isFavorite(issueId("DEMO-2")))

        // Closed; a wait lets the deferred deletion happen.
        main.destroy()
        wait(50)
        clearRequests()
        // Jira holds every reply until the checks below are done.
        emulator.control("POST", "faults", { endpoint: "/rest/*", fault: "hold", count: 50 })
        startApp()
        tryVerify(() => navigation().visible, 5000, "signed in from the store")
        tryCompare(worklogList(), "count", 3, 3000)
        compare(main.dataModel.initialDataLoaded, false, "no reply has arrived yet")
        saveScreenshot("restart-worklogs")
        openEntry(3)
        const favourite = waitForItem(item => item.key === "DEMO-2" && item.summaryText !== undefined, "the favourite")
        compare(main.dataModel.initialDataLoaded, false, "no reply has arrived yet")
        emulator.control("DELETE", "faults")
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        compare(favourite.summaryText, "Fix the printer")
    }
}

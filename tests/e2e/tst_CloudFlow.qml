import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application against an emulated Jira Cloud: the authorization flow in the
// stand-in browser, the worklog list and a deletion that reaches Jira and the issue's
// logged time.
EndToEndTestCase {
    name: "CloudFlow"
    mode: "cloud"

    // The stand-in's load event for an address the browser cannot show, such as the
    // application's own redirect address.
    readonly property int loadFailed: 2

    function test_cloudFlow() {
        startApp()
        compare(loginPage().isCloudLogin, true)
        // The emulator's addresses are set once the window is made: the Jira Cloud tab
        // is opened anew, as after a visit to the other tab.
        const tabs = findChild(loginPage(), "_AppTabBar")
        click(tabs.itemAt(1))
        click(tabs.itemAt(0))
        const browser = waitForItem(item => item.addresses !== undefined && item.cookieRemovals !== undefined,
                                    "the sign-in browser")
        tryVerify(() => String(browser.url).indexOf("client_id=" + emulator.clientId) > 0, 5000,
                  "the emulator's authorization page is asked for")
        saveScreenshot("sign-in")
        // The user consents; the authorization server sends the browser back to the application.
        const redirect = authorizationRedirect(seeded.users[0].accountId, String(browser.url))
        browser.loadEvent(loadFailed, redirect, "unknown scheme")
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        compare(main.dataModel.jiraSiteName, "alpha")
        tryCompare(worklogList(), "count", 3, 15000)
        closeHints()
        saveScreenshot("worklogs")

        // The issue of that worklog, opened from the search, shows the time logged on it.
        click(itemNamed("startButton", worklogList().parent))
        tryCompare(navigation(), "currentIndex", 1)
        typeText("printer")
        click(waitForItem(item => item.key === "DEMO-2" && item.summaryText !== undefined, "the search result"))
        tryCompare(itemNamed("loggedText"), "text", "15m logged")
        openEntry(0)

        const row = worklogRow(row => row.timeSpent === "15m", "the worklog of yesterday")
        const worklogId = row.id
        verify(jiraWorklogs("DEMO-2").some(worklog => worklog.id === worklogId))
        answerNextDialog(true)
        clickRowAction(row, "deleteButton")
        tryVerify(() => !jiraWorklogs("DEMO-2").some(worklog => worklog.id === worklogId), 15000, "deleted at Jira")
        tryCompare(worklogList(), "count", 2)
        // Back on the issue, its logged time is Jira's.
        openEntry(1)
        tryCompare(itemNamed("loggedText"), "text", "No time logged")
    }
}

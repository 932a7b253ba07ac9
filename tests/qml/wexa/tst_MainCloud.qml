import QtQuick
import QtTest
import Daxum

// The application's root against the emulated Jira Cloud with two sites: a site switch
// and a sign-out leave no page of the site or account before them (a worklog's editor,
// an issue's page, the site choice) in any entry.
MainTestCase {
    name: "MainCloud"
    mode: "cloud"

    function stackOf(index) {
        return navigation().getNavigationItem(index).navigationStack
    }

    function signInWithOAuth() {
        const code = main.dataModel.authorizationCode(authorizationRedirect(undefined, main.dataModel.authorizationUrl))
        verify(code !== "")
        main.logic.oAuthLogin(code)
    }

    function test_onlyFirstPagesAfter_data() {
        return [
            { tag: "a site switch", apiToken: false, switchSite: true },
            { tag: "a sign-out", apiToken: false, switchSite: false },
            { tag: "a sign-out of an API token sign-in", apiToken: true, switchSite: false }
        ]
    }

    function test_onlyFirstPagesAfter(data) {
        createMain()
        // Without the editor's first-use hint over it.
        main.settings.setValue("firstWorklogEdit", true)
        if (data.apiToken)
            main.logic.login(false, emulator.address, "anna@example.com", apiToken)
        else
            signInWithOAuth()
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        tryCompare(main.dataModel.worklogs, "count", 3)
        tryVerify(() => main.dataModel.hasIssue(issueId("DEMO-1")), 15000)

        const timingPage = stackOf(0).getPage(0)
        timingPage.editWorklog(0, "Clicked Worklog")
        navigation().currentIndex = 1
        main.viewHelper.openIssue(issueId("DEMO-1"), stackOf(1).getPage(0))
        navigation().currentIndex = 4
        stackOf(4).getPage(0).switchSite()
        const shown = [0, 1, 4]
        tryVerify(() => shown.every(index => stackOf(index).depth === 2 && !stackOf(index).transitioning), 5000,
                  "the editor, the issue's page and the site choice are open")

        if (data.switchSite) {
            stackOf(4).currentPage.chooseSite(seeded.sites[1].id)
            compare(main.dataModel.jiraCloudId, seeded.sites[1].id)
        } else {
            main.logic.logout()
            compare(main.dataModel.loggedIn, false)
        }
        tryVerify(() => shown.every(index => stackOf(index).depth === 1 && !stackOf(index).transitioning), 5000,
                  "every entry shows its first page")
        verify(stackOf(0).currentPage === timingPage)
    }
}

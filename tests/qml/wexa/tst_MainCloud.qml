import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application's root against the emulated Jira Cloud with two sites: a site switch
// and a sign-out leave no page of the site or account before them (a worklog's editor,
// an issue's page, the site choice) in any entry, and tell in one dialog how many changes
// of worklogs they left unsaved; after a switch or a sign-out the search starts on the new
// site, or for the next account, as on a first visit.
MainTestCase {
    name: "MainCloud"
    mode: "cloud"

    // Answers left by a failed test answer no dialog of the next one.
    function cleanup() {
        NativeDialogAnswers.clear()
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

    // A search left at a sign-out is not the next account's: its search page starts as on
    // a first visit.
    function test_searchStartsOverForTheNextAccount_data() {
        return [
            { tag: "an answered search", waiting: false },
            { tag: "a search still waiting", waiting: true }
        ]
    }

    function test_searchStartsOverForTheNextAccount(data) {
        searchStartsOverForTheNextAccount(data)
    }

    // Whether the search of the first site was answered or still waited at the switch,
    // the search page shows an empty field and the new site's recent issues.
    function test_searchStartsOverOnTheNewSite_data() {
        return [
            { tag: "an answered search", waiting: false },
            { tag: "a search still waiting", waiting: true }
        ]
    }

    function test_searchStartsOverOnTheNewSite(data) {
        const beta = seeded.sites[1].id
        seed({ projects: [{ key: "LAB", name: "Lab", site: beta }],
               issues: [{ project: "LAB", summary: "Calibrate the scale" }] })
        seed({ history: [{ user: "anna", issue: "DEMO-2" }, { user: "anna", issue: "LAB-1" }] })
        createMain()
        signInWithOAuth()
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        navigation().currentIndex = 1
        tryVerify(() => !!stackOf(1) && stackOf(1).depth === 1, 5000, "the search page is shown")
        const page = stackOf(1).getPage(0)
        const results = main.dataModel.searchResults
        tryVerify(() => page.resultList.initiallyLoaded && results.count === 1 && results.get(0).key === "DEMO-2",
                  15000, "the first site's recent issue")
        if (data.waiting)
            emulator.control("POST", "faults", { endpoint: "*/rest/api/2/issue/picker", fault: "hold" })
        page.searchBar.text = "Write"
        if (data.waiting)
            tryVerify(() => requests("/rest/api/2/issue/picker").length === 1, 15000, "the search is sent")
        else
            tryVerify(() => results.count === 1 && results.get(0).key === "DEMO-1", 15000, "the search's answer")
        clearRequests()

        navigation().currentIndex = 4
        stackOf(4).getPage(0).switchSite()
        tryVerify(() => stackOf(4).depth === 2 && !stackOf(4).transitioning, 5000, "the site choice is open")
        stackOf(4).currentPage.chooseSite(beta)
        compare(main.dataModel.jiraCloudId, beta)
        compare(page.searchBar.text, "")
        tryVerify(() => page.resultList.initiallyLoaded && results.count === 1 && results.get(0).key === "LAB-1",
                  15000, "the new site's recent issue")
        emulator.control("POST", "release")
        waitForEveryReply()
        tryCompare(main.dataModel, "loading", false, 15000)
        compare(results.count, 1)
        compare(results.get(0).key, "LAB-1")
        const recent = requests("/rest/api/3/search/jql").filter(entry => /issueHistory/.test(entry.body))
        compare(recent.length, 1)
        verify(recent[0].path.startsWith("/ex/jira/" + beta + "/"), recent[0].path)
    }

    // An edit waiting out a rate limit and a stopped timer whose save waits too (its
    // look-up of the worklog) are both left unsent: one dialog counts them.
    function test_changesNotSentAreToldTogether_data() {
        return [
            { tag: "a site switch", switchSite: true,
              text: "2 changes of your worklogs were not saved on alpha: the site was switched while they were on "
                    + "their way. Switch back to alpha to make them again." },
            { tag: "a sign-out", switchSite: false,
              text: "2 changes of your worklogs were not saved on alpha: you were signed out while they were on "
                    + "their way. Sign in to alpha to make them again." }
        ]
    }

    function test_changesNotSentAreToldTogether(data) {
        translation.translationFolder = TestPaths.translationFolder
        verify(translation.selectLanguage("en_EN"))
        createMain()
        model = main.dataModel
        dispatcher = main.logic
        model.saveWorklogFailed.connect(() => events.push({ name: "saveWorklogFailed", args: [] }))
        signInWithOAuth()
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        // The failed first save's dialog is answered.
        answerNextDialog(true)
        startChange("save", { status: 429, retryAfter: 120 })
        tryVerify(() => model.rateLimitWaitSeconds > 0, 15000, "the wait has begun")
        const started = new Date(Date.now() - 2 * hour).toISOString().replace("Z", "+0000")
        dispatcher.updateWorklog(seeded.worklogs[2], issueId("DEMO-2"), started, 1200, "meeting")

        const errors = []
        const record = dialog => {
            if (dialog.text === "Error")
                errors.push(dialog.informativeText)
        }
        NativeDialogAnswers.answering.connect(record)
        if (data.switchSite) {
            answerNextDialog(true) // the question
            answerNextDialog(true)
            navigation().currentIndex = 4
            stackOf(4).getPage(0).switchSite()
            tryVerify(() => stackOf(4).depth === 2 && !stackOf(4).transitioning, 5000, "the site choice is open")
            stackOf(4).currentPage.chooseSite(seeded.sites[1].id)
        } else {
            answerNextDialog(true)
            main.logic.logout()
        }
        tryCompare(NativeDialogAnswers, "pendingCount", 0, 15000)
        NativeDialogAnswers.answering.disconnect(record)
        compare(errors, [data.text])
    }
}

import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml" as Wexa

// Base of the tests that run the whole application: its root document made from its
// file as the program loads it, against the Jira emulator, with a stand-in for the web
// view of the Jira Cloud sign-in. The window gets the keyboard focus.
WexaTestCase {
    id: mainFixture

    property var main: null
    Component {
        id: mainComponent
        Wexa.Main {
            authorizationBrowser: browserStandIn
        }
    }

    Component {
        id: browserStandIn
        AuthorizationStandIn {}
    }

    // A new application window on the current store, initialised and focused; its data
    // model talks to the emulator.
    function createMain() {
        main = createTemporaryObject(mainComponent, mainFixture)
        verify(main)
        main.dataModel.cloudApiHost = emulator.host
        main.dataModel.cloudAuthHost = emulator.host
        main.dataModel.oauthClientId = emulator.clientId
        main.dataModel.oauthClientSecret = emulator.clientSecret
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the application window has the focus")
        tryCompare(main.dataModel, "initialized", true, 15000)
        return main
    }

    // Signs in to the emulated Jira Server through the sign-in page's form.
    function signInThroughForm() {
        const page = loginPage()
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        compare(page.isCloudLogin, false)
        findChild(page, "siteInput").text = emulator.address
        findChild(page, "usernameInput").text = "anna"
        findChild(page, "passwordInput").text = password
        NativeDialogAnswers.answerNext(true) // the emulator's address is an http one
        mouseClick(findChild(page, "loginButton"))
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        // The warning took the focus from the window.
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the application window has the focus again")
    }

    function navigation() {
        return childNamed(main.contentItem, "_Navigation")
    }

    function stackOf(index) {
        return navigation().getNavigationItem(index).navigationStack
    }

    // Signs in as a seeded user (by name) without the sign-in page's tabs: through the
    // authorization flow on Jira Cloud, with the form's action on Jira Server.
    function signInAs(name) {
        const user = seeded.users.find(entry => entry.name === name)
        if (mode === "cloud") {
            const redirect = authorizationRedirect(user.accountId, main.dataModel.authorizationUrl)
            main.logic.oAuthLogin(main.dataModel.authorizationCode(redirect))
        } else {
            main.logic.login(false, emulator.address, name, name === "anna" ? password : "other")
        }
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in of " + name)
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
    }

    // Whether the search of the account before was answered or still waited at its
    // sign-out, the search page shows an empty field and nothing found at once, and, once
    // the next account has signed in, that account's recent issue alone.
    function searchStartsOverForTheNextAccount(data) {
        seed({ history: [{ user: "anna", issue: "DEMO-2" }, { user: "bert", issue: "DEMO-3" }] })
        createMain()
        signInAs("anna")
        navigation().currentIndex = 1
        tryVerify(() => !!stackOf(1) && stackOf(1).depth === 1, 5000, "the search page is shown")
        const page = stackOf(1).getPage(0)
        const results = main.dataModel.searchResults
        tryVerify(() => page.resultList.initiallyLoaded && results.count === 1 && results.get(0).key === "DEMO-2",
                  15000, "anna's recent issue")
        if (data.waiting)
            emulator.control("POST", "faults", { endpoint: "*/rest/api/2/issue/picker", fault: "hold" })
        page.searchBar.text = "Write"
        if (data.waiting)
            tryVerify(() => requests("/rest/api/2/issue/picker").length === 1, 15000, "the search is sent")
        else
            tryVerify(() => results.count === 1 && results.get(0).key === "DEMO-1", 15000, "the search's answer")

        main.logic.logout()
        compare(main.dataModel.loggedIn, false)
        compare(page.searchBar.text, "")
        compare(page.resultList.initiallyLoaded, false)
        compare(results.count, 0)
        clearRequests()
        signInAs("bert")
        emulator.control("POST", "release")
        waitForEveryReply()
        tryCompare(main.dataModel, "loading", false, 15000)
        navigation().currentIndex = 1
        compare(page.searchBar.text, "")
        tryVerify(() => page.resultList.initiallyLoaded && results.count === 1 && results.get(0).key === "DEMO-3",
                  15000, "bert's recent issue")
        compare(requests("/rest/api/2/issue/picker"), [])
    }

    // The sign-in page, while it is shown.
    function loginPage() {
        const loader = Array.from(main.contentItem.children).find(item => !!item.item && item.item.isCloudLogin !== undefined)
        return loader ? loader.item : null
    }

    function childNamed(item, name) {
        return Array.from(item.children).find(child => child.objectName === name) || null
    }
}

import QtQuick
import QtTest
import Daxum

// The application's root: the sign-in gate, the back keys of the desktop, the search
// after a sign-out and the first-use hints.
MainTestCase {
    name: "Main"
    mode: "server"

    function test_gate() {
        createMain()
        verify(loginPage(), "nobody signed in: the sign-in page")
        verify(!navigation().visible)
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleBlack)
        navigation().currentIndex = 3
        signInThroughForm()
        compare(navigation().currentIndex, 0, "the worklogs come first")
        tryCompare(main.dataModel, "loggedIn", true)
        verify(!loginPage())
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleWhite)
    }

    function test_backKeys() {
        createMain()
        signInThroughForm()
        navigation().currentIndex = 2
        keyClick(Qt.Key_Escape)
        compare(navigation().currentIndex, 0)
        navigation().currentIndex = 2
        keyClick(Qt.Key_Backspace)
        compare(navigation().currentIndex, 0)
    }

    function test_signOutFromTheMorePagePrintsNoWarning() {
        createMain()
        signInThroughForm()
        navigation().currentIndex = 4
        tryVerify(() => !stackOf(4).transitioning && stackOf(4).currentPage.title === "More")
        failOnWarning(/Binding loop/)
        main.logic.logout()
        tryVerify(() => !!loginPage(), 15000, "the sign-in page after signing out")
        const drawer = navigation().drawer
        tryVerify(() => drawer.width === (drawer.minified && drawer.keepOpen ? main.dp(50) : main.dp(240)), 5000,
                  "the drawer has come to its width")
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

    function test_backKeysPopDeeperPages() {
        createMain()
        signInThroughForm()
        navigation().currentIndex = 3
        stackOf(3).push(extraPage)
        compare(stackOf(3).depth, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(stackOf(3), "depth", 1)
        compare(navigation().currentIndex, 3, "a deeper page is popped first")
    }

    function findItem(item, test) {
        for (const child of Array.from(item.visibleChildren)) {
            if (test(child))
                return child
            const found = findItem(child, test)
            if (found)
                return found
        }
        return null
    }

    // Escape with an open overlay of a page closes the overlay only; the page stays,
    // and afterwards clicks work: the bar's back button leaves the page.
    function test_escapeClosesTheOpenOverlayOnly_data() {
        return [
            { tag: "overflow menu of the issue", page: "IssueDetailPage.qml", overlay: "menu" },
            { tag: "time picker of the editor", page: "WorklogDetailPage.qml", overlay: "time picker" },
        ]
    }

    function test_escapeClosesTheOpenOverlayOnly(data) {
        createMain()
        signInThroughForm()
        // Without the editor's first-use hint over it.
        main.settings.setValue("firstWorklogEdit", true)
        const issue = issueId("DEMO-1")
        tryVerify(() => main.dataModel.hasIssue(issue), 15000)
        navigation().currentIndex = 1
        const stack = stackOf(1)
        stack.push(Qt.resolvedUrl("../../../app/qml/pages/" + data.page), { issueId: issue })
        tryVerify(() => stack.depth === 2 && !stack.transitioning)
        const page = stack.currentPage
        if (data.overlay === "menu") {
            const row = page.rightBarItem
            tryVerify(() => row.hiddenModel !== undefined && row.hiddenModel.length > 0)
            const more = findItem(row, item => !!item.contentItem && item.contentItem.iconType === IconType.ellipsisv)
            tryVerify(() => more.visible && more.enabled)
            mouseClick(more)
        } else {
            page._openDesktopTimePicker()
        }
        tryCompare(main, "modalCount", 1)
        const overlay = main.modalStack[0]
        tryVerify(() => !overlay.isAnimating, 5000, "the overlay has opened")
        keyClick(Qt.Key_Escape)
        tryCompare(main, "modalCount", 0)
        tryVerify(() => Array.from(main.contentItem.children).every(child => child !== overlay || !child.visible),
                  5000, "the overlay is gone")
        compare(stack.depth, 2, "the page stays")
        const backButton = page.navigationBar._content.backButton
        verify(backButton.visible)
        mouseClick(backButton)
        tryCompare(stack, "depth", 1)
    }

    // The editor's first-use hint keeps the keyboard from a field under it that takes
    // it; Escape dismisses the hint and neither discards the new worklog nor leaves the
    // page, and the field has the keyboard then.
    function test_escapeUnderTheEditorHintKeepsThePage() {
        createMain()
        signInThroughForm()
        const issue = issueId("DEMO-1")
        tryVerify(() => main.dataModel.hasIssue(issue), 15000)
        navigation().currentIndex = 1
        const stack = stackOf(1)
        stack.push(Qt.resolvedUrl("../../../app/qml/pages/WorklogDetailPage.qml"), { issueId: issue })
        tryVerify(() => stack.depth === 2 && !stack.transitioning)
        const editorHint = hint("Editing Worklogs")
        tryVerify(() => editorHint.isOpen, 5000, "the first-use hint is shown")
        const field = findChild(stack.currentPage, "spentTimeText")
        field.forceActiveFocus()
        verify(!field.activeFocus, "the hint keeps the keyboard")
        keyClick(Qt.Key_Escape)
        wait(0)
        compare(stack.depth, 2, "the new worklog stays")
        verify(stack.currentPage.edited)
        verify(!editorHint.isOpen, "Escape dismissed the hint")
        verify(field.activeFocus, "the field has the keyboard it took")
    }

    // An overlay opened over the editor's first-use hint takes the back key first; the
    // next one goes to the hint, which it dismisses, and the page stays.
    function test_overlayOverTheEditorHintTakesTheBackKey() {
        createMain()
        signInThroughForm()
        const issue = issueId("DEMO-1")
        tryVerify(() => main.dataModel.hasIssue(issue), 15000)
        navigation().currentIndex = 1
        const stack = stackOf(1)
        stack.push(Qt.resolvedUrl("../../../app/qml/pages/WorklogDetailPage.qml"), { issueId: issue })
        tryVerify(() => stack.depth === 2 && !stack.transitioning)
        const editorHint = hint("Editing Worklogs")
        tryVerify(() => editorHint.isOpen, 5000, "the first-use hint is shown")
        compare(main.modalStack, [])

        stack.currentPage._openDesktopTimePicker()
        tryCompare(main, "modalCount", 1)
        const picker = main.modalStack[0]
        tryVerify(() => !picker.isAnimating, 5000, "the time picker has opened")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.isOpen && !picker.visible, 5000, "the time picker closes")
        compare(main.modalStack, [])
        verify(editorHint.isOpen, "the hint stays")

        keyClick(Qt.Key_Escape)
        wait(0)
        verify(!editorHint.isOpen, "the hint takes the key and is dismissed")
        compare(stack.depth, 2, "the page stays")
        compare(main.modalStack, [])
    }

    // The timing page's search button opens the search page at its first page.
    function test_worklogButtonsSwitchEntries() {
        createMain()
        signInThroughForm()
        const timingPage = stackOf(0).getPage(0)
        timingPage.moreClicked()
        compare(navigation().currentIndex, 4)
        navigation().currentIndex = 1
        stackOf(1).push(extraPage)
        const pushedSpy = createTemporaryObject(spyComponent, this, { target: stackOf(1).getPage(0) })
        navigation().currentIndex = 0
        timingPage.searchClicked()
        compare(navigation().currentIndex, 1)
        tryCompare(stackOf(1), "depth", 1)
        compare(pushedSpy.count, 1, "the search page hears that it is shown anew")
    }

    // Search has the keys each time it opens, not only at its first visit.
    function test_searchFieldHasTheKeysEachTimeSearchOpens() {
        createMain()
        signInThroughForm()
        navigation().currentIndex = 1
        const field = stackOf(1).getPage(0).searchBar.textField
        tryVerify(() => field.activeFocus, 5000, "the field has the keys at the first visit")
        keyClick(Qt.Key_P)
        navigation().currentIndex = 0
        navigation().currentIndex = 1
        tryVerify(() => field.activeFocus, 5000, "the field has the keys when Search opens again")
        keyClick(Qt.Key_A)
        compare(field.text, "pa")
    }

    Component {
        id: extraPage
        AppPage {}
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "pushed"
        }
    }

    function test_backspaceInTextField() {
        createMain()
        const page = loginPage()
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        const field = findChild(page, "usernameInput")
        field.text = "annax"
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_Backspace)
        compare(field.text, "anna")
    }

    function hint(title) {
        return Array.from(main.contentItem.children).find(item => item.title === title && item.isOpen !== undefined)
    }

    function test_firstUseHints() {
        createMain()
        const chain = ["Swipe Worklogs", "Swipe Timers", "Favorite Issues"].map(hint)
        main.dataModel.worklogCreated("UNSAVED_1", {})
        for (let i = 0; i < chain.length; ++i) {
            verify(chain[i].isOpen, chain[i].title + " is open")
            chain[i].accepted()
            verify(!chain[i].isOpen)
        }
        main.dataModel.worklogSaved("UNSAVED_2", {})
        verify(chain.every(dialog => !dialog.isOpen), "the swipe hints come once")
        main.logic.clearCacheAndReload()
        main.dataModel.worklogSaved("UNSAVED_3", {})
        verify(chain[0].isOpen, "again after the cache was cleared")

        const editing = hint("Editing Worklogs")
        main.logic.showEditWorklogHint()
        verify(editing.isOpen)
        editing.accepted()
        main.logic.showEditWorklogHint()
        verify(!editing.isOpen, "the editing hint comes once")
    }
}

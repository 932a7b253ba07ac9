import QtQuick
import QtTest
import Daxum
import "../fixture"

// The navigation stack: notification order of push and pop, the pop veto, popping to
// the first page, clearing, the split view and the routing of the global back key.
AppTestCase {
    id: testCase
    name: "NavigationStack"

    property var log: []

    Component {
        id: loggingPage
        AppPage {
            id: page
            property bool refusePop: false
            onAppeared: testCase.log.push(title + ":appeared")
            onDisappeared: testCase.log.push(title + ":disappeared")
            onPushed: testCase.log.push(title + ":pushed")
            onPopped: testCase.log.push(title + ":popped")
            onWillPop: event => {
                testCase.log.push(title + ":willPop")
                if (refusePop)
                    event.accepted = false
            }
        }
    }

    Component {
        id: stackComponent
        NavigationStack {
            onPushed: page => testCase.log.push("stack:pushed " + page.title)
            onPopped: page => testCase.log.push("stack:popped " + page.title)
        }
    }

    Component {
        id: stackWithChildPages
        NavigationStack {
            AppPage { title: "first" }
            AppPage { title: "second" }
        }
    }

    // Keeps the window's modal-stack protocol like an open overlay does.
    Component {
        id: overlayComponent
        QtObject {
            function open() {
                testCase.app.modalStack.push(this)
                testCase.app.modalStackChanged()
            }
            function close() {
                testCase.app.modalStack.pop()
                testCase.app.modalStackChanged()
            }
        }
    }

    function init() {
        log = []
        Theme.stackViewTransitionDuration = 10
    }

    function cleanup() {
        Theme.reset(true)
        app.dpScale = 1
        app.inputDialogSingleton = null
    }

    function createStack(titles) {
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        for (const title of titles)
            stack.push(loggingPage, { title: title })
        tryCompare(stack, "transitioning", false)
        log = []
        return stack
    }

    function backKey() {
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        return event.accepted
    }

    function test_childPageIsInitialPage() {
        const stack = createTemporaryObject(stackWithChildPages, app.contentItem)
        compare(stack.depth, 1)
        const page = stack.currentPage
        compare(page.title, "first")
        compare(page.depth, 0)
        verify(page.isCurrentStackPage)
        compare(page.navigationStack, stack)
        wait(0)
        compare(stack.depth, 1, "only the first child page is pushed")
    }

    function test_pushOrder() {
        const stack = createStack(["A"])
        stack.push(loggingPage, { title: "B" })
        // The stack's own reaction (the page's signal) runs before outside handlers.
        compare(log, ["A:disappeared", "B:appeared", "B:pushed", "stack:pushed B"])
        compare(stack.depth, 2)
        compare(stack.currentPage.depth, 1)
        compare(stack.previousPage.title, "A")
        compare(stack.currentTitle, "B")
    }

    function test_popOrder() {
        const stack = createStack(["A", "B"])
        const b = stack.currentPage
        compare(stack.pop(), undefined)
        compare(log, ["B:willPop", "B:disappeared", "A:appeared", "B:popped", "stack:popped B"])
        compare(stack.depth, 1)
        verify(!stack.contains(b))
        log = []
        stack.pop()
        compare(log, [], "the bottom page is never popped nor asked")
        compare(stack.depth, 1)
    }

    function test_vetoKeepsPage() {
        const stack = createStack(["A", "B"])
        stack.currentPage.refusePop = true
        compare(stack.pop(), false)
        compare(log, ["B:willPop"])
        compare(stack.depth, 2)
        verify(stack.currentPage.isCurrentStackPage)
        log = []
        verify(backKey(), "a vetoed back key is still consumed")
        compare(log, ["B:willPop"])
        compare(stack.depth, 2)
    }

    function test_popAllExceptFirst() {
        const stack = createStack(["A", "B", "C", "D"])
        stack.popAllExceptFirst()
        compare(log, ["D:willPop", "D:disappeared", "A:appeared", "D:popped", "stack:popped D"])
        compare(stack.depth, 1)
        compare(stack.currentPage.title, "A")
    }

    function test_popAllExceptFirstAndPushDespiteVeto() {
        const stack = createStack(["A", "B"])
        stack.currentPage.refusePop = true
        stack.popAllExceptFirstAndPush(loggingPage, { title: "C" })
        compare(stack.depth, 3)
        compare(stack.currentPage.title, "C")
    }

    function test_clearAndPush() {
        const stack = createStack(["A", "B", "C"])
        stack.clearAndPush(loggingPage, { title: "N" })
        compare(log, ["N:appeared", "N:pushed", "stack:pushed N"])
        compare(stack.depth, 1)
        compare(stack.currentPage.depth, 0)
    }

    function test_leftColumnWidth_data() {
        return [
            { tag: "600", width: 600, expected: 200 },
            { tag: "1200", width: 1200, expected: 300 }
        ]
    }

    function test_leftColumnWidth(data) {
        app.dpScale = 1 / app.dp(1)
        const holder = createTemporaryQmlObject("import QtQuick; Item { width: " + data.width + "; height: 400 }", app.contentItem)
        const stack = stackComponent.createObject(holder)
        compare(app.dp(300), 300)
        compare(stack.leftColumnWidth, data.expected)
        stack.destroy()
    }

    function test_splitView() {
        const stack = createStack(["A"])
        stack.splitView = true
        verify(stack.splitViewActive)
        const a = stack.currentPage
        compare(stack.leftColumnPage, a)
        compare(stack.currentTitle, "")
        verify(stack.leftColumnBar.visible)
        compare(stack.leftColumnBar.titleItem, a.titleItem)
        compare(stack.navigationBar.titleItem, null)
        verify(!stack.navigationBar.backButtonVisible)
        verify(a.isLeftCol)
        compare(a.mapToItem(stack, 0, 0).x, 0)
        compare(a.width, stack.leftColumnWidth)

        stack.push(loggingPage, { title: "B" })
        const b = stack.currentPage
        compare(stack.previousPage, null, "the left-column page is not covered")
        verify(!b.canNavigateBack, "first right-column page is top-level")
        tryCompare(stack, "transitioning", false)
        compare(a.mapToItem(stack, 0, 0).x, 0, "the left-column page does not move")
        verify(a.visible)
        compare(b.mapToItem(stack, 0, 0).x, stack.leftColumnWidth)
        stack.push(loggingPage, { title: "C" })
        verify(stack.currentPage.canNavigateBack)
        verify(stack.navigationBar.backButtonVisible)
        verify(!a.canNavigateBack)
    }

    function test_backKeyRouting_data() {
        return [
            { tag: "pushed page pops", titles: ["A", "B"], accepted: true, depth: 1 },
            { tag: "first page passes on", titles: ["A"], accepted: false, depth: 1 },
            { tag: "modal open", titles: ["A", "B"], modal: true, accepted: false, depth: 2 },
            { tag: "input dialog open", titles: ["A", "B"], dialog: true, accepted: false, depth: 2 },
            { tag: "back disabled swallows", titles: ["A", "B"], disableBack: true, accepted: true, depth: 2 },
            { tag: "hidden parent ignores", titles: ["A", "B"], hideParent: true, accepted: false, depth: 2 }
        ]
    }

    function test_backKeyRouting(data) {
        const holder = createTemporaryQmlObject("import QtQuick; Item { anchors.fill: parent }", app.contentItem)
        const stack = stackComponent.createObject(holder)
        for (const title of data.titles)
            stack.push(loggingPage, { title: title })
        tryCompare(stack, "transitioning", false)
        const overlay = overlayComponent.createObject(testCase)
        if (data.modal)
            overlay.open()
        if (data.dialog)
            app.inputDialogSingleton = { currentDialog: { isOpen: true } }
        if (data.disableBack)
            stack.currentPage.backNavigationEnabled = false
        if (data.hideParent)
            holder.visible = false
        compare(backKey(), data.accepted)
        compare(stack.depth, data.depth)
        if (data.modal)
            overlay.close()
        stack.destroy()
    }

    function test_transitionSetFollowsPlatform() {
        const stack = createStack([])
        compare(stack.transitionDelegate, stack.transitionDelegateiOS, "desktop uses the iOS set")
        useLook("android")
        compare(stack.transitionDelegate, stack.transitionDelegateAndroid)
        useLook("ios")
        compare(stack.transitionDelegate, stack.transitionDelegateiOS)
        useLook("desktop")
    }

    function test_destroyedTopPageRemovesItself() {
        const stack = createStack([])
        for (const title of ["A", "B", "C"])
            stack.push(createTemporaryObject(loggingPage, testCase, { title: title }))
        tryCompare(stack, "transitioning", false)
        stack.currentPage.destroy()
        tryCompare(stack, "depth", 2)
        compare(stack.currentPage.title, "B")
        stack.popAllExceptFirst()
        tryCompare(stack, "transitioning", false)
        stack.currentPage.destroy()
        tryCompare(stack, "depth", 0)
    }
}

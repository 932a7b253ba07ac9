import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The page: back navigation by position, placement below or beneath the bar, content
// in the safe-area container, preferred orientation and background clicks.
AppTestCase {
    id: testCase
    name: "AppPage"

    Component {
        id: pageComponent
        AppPage {
            property alias field: field
            TextInput {
                id: field
                width: 100
                height: 20
            }
        }
    }

    Component {
        id: stackComponent
        NavigationStack {}
    }

    Component {
        id: windowComponent
        App {
            AppPage {}
        }
    }

    // A page destroyed with its window calls nothing of the window, whose functions
    // cannot run any more: no warning on every quit.
    function test_destroyedWithItsWindow() {
        failOnWarning(/invalid context/)
        const window = windowComponent.createObject(testCase)
        verify(window)
        window.destroy()
        wait(0)
    }

    function init() {
        Theme.stackViewTransitionDuration = 10
    }

    function cleanup() {
        Theme.reset(true)
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    TestHttpServer {
        id: server
    }

    // A title often names outside things (a filter, an issue): its bar shows it as
    // written and fetches no picture it names.
    function test_titleIsPlain() {
        server.respond("/pixel.png", 200, "")
        const stack = stackOf(1)
        const title = "<b>Filter</b><img src='" + server.url("/pixel.png") + "' width=300 height=300>"
        stack.currentPage.title = title
        const item = stack.currentPage.defaultTitleItem
        waitForRendering(stack)
        wait(500) // a picture named in markup would be asked for by now
        compare(server.requestCount, 0, "nothing is fetched")
        verify(item.height < 300, "no picture in the bar")
        compare(item.text, title)
    }

    function stackOf(count, splitView) {
        const stack = createTemporaryObject(stackComponent, app.contentItem, { splitView: !!splitView })
        for (let i = 0; i < count; i++)
            stack.push(pageComponent, { title: "P" + i })
        tryCompare(stack, "transitioning", false)
        return stack
    }

    function test_canNavigateBack_data() {
        return [
            { tag: "first page", count: 1, split: false, index: 0, expected: false },
            { tag: "second page", count: 2, split: false, index: 1, expected: true },
            { tag: "split left column", count: 3, split: true, index: 0, expected: false },
            { tag: "split first right page", count: 3, split: true, index: 1, expected: false },
            { tag: "split second right page", count: 3, split: true, index: 2, expected: true }
        ]
    }

    function test_canNavigateBack(data) {
        const stack = stackOf(data.count, data.split)
        compare(stack.getPage(data.index).canNavigateBack, data.expected)
    }

    function test_placement() {
        const stack = stackOf(1)
        const page = stack.currentPage
        compare(page.y, stack.navigationBar.height, "below an opaque bar")
        compare(page.height, stack.height - stack.navigationBar.height)
        page.navigationBarTranslucency = 0.5
        compare(page.y, 0, "beneath a translucent bar")
        compare(page.height, stack.height)
        page.navigationBarTranslucency = 0
        page.tabNavigationOffset = 30
        page.navigationBarHidden = true
        compare(page.y, 30)
        verify(!stack.navigationBar.visible)
        const alone = createTemporaryObject(pageComponent, app.contentItem)
        verify(alone.navigationBar === null)
        verify(!alone.canNavigateBack)
        compare(alone.y, 0)
    }

    function test_contentInSafeArea() {
        NativeUtils.setSimulatedEdgeInset(44, 0, 34, 0)
        const stack = stackOf(1)
        const page = stack.currentPage
        const container = page.field.parent
        compare(container.safeArea, page.safeArea)
        compare(container.contentPaddingAnchorItem, page.contentPaddingAnchorItem)
        wait(0)
        compare(page.safeArea.insets.top, 0, "the opaque bar covers the status bar")
        compare(page.safeArea.insets.bottom, 34)
        compare(page.contentPaddingAnchorItem.anchors.bottomMargin, 34)
        const alone = createTemporaryObject(pageComponent, app.contentItem)
        tryCompare(alone.safeArea.insets, "top", 44)
        compare(alone.field.parent.y, 44)
    }

    function test_preferredOrientationRestored() {
        const stack = stackOf(1)
        const before = NativeUtils.preferredScreenOrientation
        stack.push(pageComponent, { preferredScreenOrientation: NativeUtils.ScreenOrientationPortrait })
        compare(NativeUtils.preferredScreenOrientation, NativeUtils.ScreenOrientationPortrait)
        stack.pop()
        compare(NativeUtils.preferredScreenOrientation, before)
    }

    function test_backgroundClickTakesFocus() {
        const stack = stackOf(1)
        const page = stack.currentPage
        page.field.forceActiveFocus()
        verify(page.field.focus)
        mouseClick(page, page.width / 2, page.height / 2)
        verify(!page.field.focus)
        verify(page.focus)
    }

    function test_coveredPageHidden() {
        const stack = stackOf(2)
        const first = stack.getPage(0)
        verify(!first.visible)
        verify(!first.enabled)
        verify(stack.currentPage.visible)
        stack.pop()
        verify(first.visible, "visible during the transition")
        tryCompare(stack, "transitioning", false)
        verify(first.visible)
        verify(first.enabled)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Daxum
import "../fixture"

// The tab control: the first shown entry, clicks with the return to the first page and
// the veto, the back-key rules, the bar's place and size, and taking entries out.
AppTestCase {
    id: testCase
    name: "TabControl"

    property var vetoes: []

    Component {
        id: controlComponent
        TabControl {
            NavigationItem {
                title: "Zero"
                showItem: false
                NavigationStack { AppPage { title: "zero" } }
            }
            NavigationItem {
                title: "One"
                onWillChange: (event, tab, index) => {
                    testCase.vetoes.push(index)
                    if (testCase.vetoes.veto)
                        event.accepted = false
                }
                NavigationStack { AppPage { title: "one" } }
            }
            NavigationItem {
                title: "Two"
                NavigationStack { AppPage { title: "two" } }
            }
        }
    }

    Component {
        id: pageComponent
        AppPage {}
    }

    Component {
        id: overlayComponent
        QtObject {}
    }

    function init() {
        vetoes = []
        Theme.stackViewTransitionDuration = 1
    }

    function cleanup() {
        Theme.reset(true)
        app.modalStack = []
        app.inputDialogSingleton = null
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function create() {
        return createTemporaryObject(controlComponent, app.contentItem)
    }

    function backKey() {
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        return event.accepted
    }

    function test_startsOnFirstShownEntry() {
        const control = create()
        compare(control.count, 3)
        compare(control.countVisible, 2)
        compare(control.currentIndex, 1)
        compare(control.currentVisibleIndex, 0)
        compare(control.currentTab.title, "One")
        verify(control.getTab(0).page === null, "content is made on first selection")
        compare(control.currentTab.page.title, "one")
    }

    function test_clickOnCurrentTabPopsBeforeVeto() {
        const control = create()
        const stack = control.currentTab.navigationStack
        stack.push(pageComponent)
        stack.push(pageComponent)
        tryCompare(stack, "transitioning", false)
        vetoes.veto = true
        control.tabClicked(control.currentTab, 1)
        compare(stack.depth, 1, "the pop is not undone by the veto")
        compare(vetoes, [1])
        control.tabClicked(control.getTab(2), 2)
        compare(control.currentIndex, 1, "vetoed")
        control.currentIndex = 2
        compare(control.currentIndex, 2, "writing the index bypasses the veto")
    }

    function test_disabledTabIgnored() {
        const control = create()
        control.getTab(2).enabled = false
        control.tabClicked(control.getTab(2), 2)
        compare(control.currentIndex, 1)
        compare(vetoes, [])
    }

    function test_selectedOnEveryNewCurrentEntry() {
        const control = create()
        const two = control.getTab(2)
        let selections = 0
        two.selected.connect(() => selections++)
        control.currentIndex = 2
        compare(selections, 1)
        verify(two.isSelected)
    }

    function test_backKey_data() {
        return [
            { tag: "tab 2 first page returns to tab 0", index: 2, accepted: true, after: 0 },
            { tag: "tab 0 passes on", index: 0, accepted: false, after: 0 },
            { tag: "pushed page left to the stack", index: 2, push: true, accepted: true, after: 2, depth: 1 },
            { tag: "modal open", index: 2, modal: true, accepted: false, after: 2 },
            { tag: "input dialog open", index: 2, dialog: true, accepted: false, after: 2 },
            { tag: "page disables back", index: 2, disableBack: true, accepted: true, after: 2 },
            { tag: "entry 0 disabled", index: 2, disableFirst: true, accepted: true, after: 2 },
            { tag: "hidden control", index: 2, hidden: true, accepted: false, after: 2 }
        ]
    }

    function test_backKey(data) {
        const control = create()
        control.currentIndex = data.index
        const stack = control.currentTab.navigationStack
        if (data.push) {
            stack.push(pageComponent)
            tryCompare(stack, "transitioning", false)
        }
        if (data.modal)
            app.modalStack = [overlayComponent.createObject(testCase)]
        if (data.dialog)
            app.inputDialogSingleton = { currentDialog: { isOpen: true } }
        if (data.disableBack)
            stack.currentPage.backNavigationEnabled = false
        if (data.disableFirst)
            control.getTab(0).enabled = false
        if (data.hidden)
            control.visible = false
        compare(backKey(), data.accepted)
        compare(control.currentIndex, data.after)
        if (data.depth !== undefined)
            compare(stack.depth, data.depth)
    }

    function test_barPlacement() {
        NativeUtils.setSimulatedEdgeInset(0, 0, 34, 0)
        const control = create()
        compare(control.tabPosition, TabBar.Footer)
        compare(control.tabBar.height, dp(control.barHeight) + 34)
        compare(control.tabBar.y, control.height - control.tabBar.height)
        compare(control.stackLayout.y, 0)
        compare(control.currentTab.contentItem.implicitHeight, dp(control.barHeight) + 34)
        compare(control.currentTab.width, control.width / 2, "shown tabs share the bar")
        compare(control.getTab(0).width, 0)
        control.tabPosition = TabBar.Header
        compare(control.tabBar.height, dp(control.barHeight))
        compare(control.stackLayout.y, control.tabBar.height)
        control.tabsVisible = false
        compare(control.tabBar.height, 0)
        compare(control.stackLayout.height, control.height)
    }

    function test_headerTranslucency() {
        const control = create()
        control.tabPosition = TabBar.Header
        control.currentTab.page.navigationBarTranslucency = 0.5
        compare(control.tabBar.background.color.a, 0.5)
        control.tabPosition = TabBar.Footer
        compare(control.tabBar.background.color.a, 1)
    }

    function test_removeTabKeepsEntry() {
        const control = create()
        const current = control.currentTab
        const removed = control.removeTab(1)
        compare(removed, current)
        compare(control.count, 2)
        verify(removed.tabContentItem !== null, "neither the entry nor its content is destroyed")
        compare(control.removeTab(7), null)
        removed.destroy()
    }

    function test_androidMarker() {
        useLook("android")
        const control = create()
        compare(control.tabPosition, TabBar.Header)
        const marker = control.tabBar.background.children[0]
        verify(marker.visible)
        compare(marker.height, dp(4))
        useLook("desktop")
        verify(!marker.visible)
    }
}

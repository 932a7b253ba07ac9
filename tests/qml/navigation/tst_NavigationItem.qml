import QtQuick
import QtTest
import Daxum
import "../fixture"

// Navigation items: lazy contents that stay loaded, tab widths, labels, icons and
// pointer activation by platform.
AppTestCase {
    id: testCase
    name: "NavigationItem"

    Component {
        id: controlComponent
        TabControl {
            width: 300
            height: 400
            NavigationItem {
                title: "One"
                NavigationStack { AppPage { title: "one" } }
            }
            NavigationItem {
                title: "Two"
                lazyLoadContent: false
                NavigationStack { AppPage { title: "two" } }
            }
            NavigationItem {
                title: "Three"
                NavigationStack { AppPage { title: "three" } }
            }
            NavigationItem {
                title: "Hidden"
                showItem: false
                AppPage {}
            }
        }
    }

    Component {
        id: pageComponent
        AppPage {}
    }

    Component {
        id: squareIcon
        Rectangle { width: 5; height: 5 }
    }

    function cleanup() {
        useLook("desktop")
    }

    function create() {
        const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300; height: 400 }", app.contentItem)
        return controlComponent.createObject(holder)
    }

    function test_lazyContent() {
        const control = create()
        compare(control.getTab(2).page, null, "never selected")
        compare(control.getTab(1).page.title, "two", "made at once")
        verify(control.getTab(1).navigationStack !== null)
        control.getTab(0).navigationStack.push(pageComponent)
        control.currentIndex = 2
        compare(control.getTab(2).page.title, "three")
        compare(control.getTab(0).navigationStack.depth, 2, "kept with its pushed page")
        compare(control.getTab(3).page, null)
    }

    function test_tabWidths() {
        const control = create()
        for (let i = 0; i < 3; i++)
            compare(control.getTab(i).width, 100)
        compare(control.getTab(3).width, 0)
    }

    function test_onlySelectedLabel() {
        const control = create()
        control.showOnlySelectedLabel = true
        const label = tab => tab.contentItem.children[1].children[0].children[1]
        tryCompare(label(control.getTab(1)), "opacity", 0)
        compare(label(control.getTab(0)).opacity, 1)
        control.currentIndex = 1
        tryCompare(label(control.getTab(1)), "opacity", 1)
        tryCompare(label(control.getTab(0)), "opacity", 0)
    }

    function test_iconComponentReplaced() {
        const control = create()
        const tab = control.getTab(0)
        const container = tab.contentItem.children[1].children[0].children[0].children[0]
        verify(container.iconInstance !== null)
        compare(container.navItem, tab)
        verify(container.tabControl)
        tab.iconComponent = squareIcon
        compare(container.iconInstance.width, 5)
        tab.iconComponent = null
        compare(container.iconInstance, null)
    }

    function test_pointerActivation_data() {
        return [
            { tag: "desktop: on click", look: "linux", onPress: false, onHold: false },
            { tag: "windows: on press", look: "windows", onPress: true, onHold: true },
            { tag: "ios: long press too", look: "ios", onPress: false, onHold: true },
            { tag: "android: not on a long press", look: "android", onPress: false, onHold: false }
        ]
    }

    function test_pointerActivation(data) {
        Theme.platform = data.look
        const control = create()
        const tab = control.getTab(2)
        mousePress(tab, 10, 10)
        compare(control.currentIndex === 2, data.onPress, "after the press")
        mouseRelease(tab, 10, 10)
        compare(control.currentIndex, 2, "switched by the end of the click")
        control.currentIndex = 0
        mousePress(tab, 10, 10)
        wait(1000)
        compare(control.currentIndex === 2, data.onHold, "after a long press")
        mouseRelease(tab, 10, 10)
        compare(control.currentIndex === 2, data.onHold, "the long press takes the place of the click")
    }
}

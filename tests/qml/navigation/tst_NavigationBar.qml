import QtQuick
import QtTest
import Daxum
import "../fixture"

// The navigation bar: title placement between the slots, top spacing only at the top
// of the window, translucency blending, default title styling and item colours.
AppTestCase {
    id: testCase
    name: "NavigationBar"

    Component {
        id: barComponent
        NavigationBar {}
    }

    Component {
        id: titleComponent
        Text {
            objectName: "_DefaultTitleItem"
            text: "A title that is much too long to fit into the bar at all"
            width: parent ? parent.width : implicitWidth
            elide: Text.ElideRight
        }
    }

    Component {
        id: sizedItem
        Item {}
    }

    Component {
        id: barItemComponent
        NavigationBarItem {}
    }

    Component {
        id: stackComponent
        NavigationStack {}
    }

    Component {
        id: pageComponent
        AppPage { title: "Page" }
    }

    function cleanup() {
        useLook("desktop")
        Theme.reset(true)
    }

    function stackOfTwo() {
        Theme.stackViewTransitionDuration = 1
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        stack.push(pageComponent)
        stack.push(pageComponent)
        tryCompare(stack, "transitioning", false)
        return stack
    }

    function test_backButtonPops() {
        const stack = stackOfTwo()
        const content = stack.navigationBar._content
        verify(stack.navigationBar.backButtonVisible)
        compare(content.backButton.parent.parent, content, "in the left slot")
        // A screen reader names the glyph button by what it does.
        compare(content.backButton.Accessible.name, "Back")
        compare(content.backButton.Accessible.role, Accessible.Button)
        mouseClick(content.backButton)
        compare(stack.depth, 1)
        verify(!stack.navigationBar.backButtonVisible)
    }

    function test_titleClickPops_data() {
        return [
            { tag: "android title is part of the back button", look: "android", depth: 1 },
            { tag: "ios title does not react", look: "ios", depth: 2 }
        ]
    }

    function test_titleClickPops(data) {
        useLook(data.look)
        const stack = stackOfTwo()
        const bar = stack.navigationBar
        const title = bar.titleItem
        mousePress(title, 2, 2)
        compare(bar.backButtonItemPressed, data.look === "android")
        mouseRelease(title, 2, 2)
        compare(stack.depth, data.depth)
    }

    function test_splitViewInsets() {
        NativeUtils.setSimulatedEdgeInset(0, 30, 0, 20)
        const stack = createTemporaryObject(stackComponent, app.contentItem, { splitView: true })
        stack.push(pageComponent)
        tryCompare(stack, "transitioning", false)
        compare(stack.leftColumnBar._content.x, 30, "the left column takes the left inset")
        compare(stack.leftColumnBar._content.width, stack.leftColumnBar.width - 30)
        compare(stack.navigationBar._content.x, 0, "the main bar takes the right inset only")
        compare(stack.navigationBar._content.width, stack.navigationBar.width - 20)
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function bar(properties) {
        const holder = createTemporaryQmlObject("import QtQuick; Item { y: 100; width: 400; height: 300 }", app.contentItem)
        return barComponent.createObject(holder, properties || {})
    }

    function test_titleWidth_data() {
        return [
            { tag: "centred, empty slots", alignLeft: false, left: 0, right: 0, expected: 400 - 2 * 15 },
            { tag: "left aligned, empty slots", alignLeft: true, left: 0, right: 0, expected: 400 - 2 * 15 },
            { tag: "centred, left 100 right 40", alignLeft: false, left: 100, right: 40, expected: 400 - 200 }
        ]
    }

    function test_titleWidth(data) {
        const b = bar({ titleAlignLeft: data.alignLeft, defaultBarItemPadding: 15 / dp(1), titleLeftMargin: 0 })
        b.titleItem = titleComponent.createObject(testCase)
        if (data.left)
            b.leftBarItem = sizedItem.createObject(testCase, { width: data.left })
        if (data.right)
            b.rightBarItem = sizedItem.createObject(testCase, { width: data.right })
        const slot = b.titleItem.parent
        tryCompare(slot, "width", data.expected)
        if (!data.alignLeft)
            compare(slot.x + slot.width / 2, b._content.width / 2, "centred on the whole content")
        compare(b.titleItem.width, slot.width, "the default title is elided to the slot")
    }

    function test_topSpacingOnlyAtWindowTop() {
        const lower = bar()
        compare(lower.absoluteYPosition, 100)
        compare(lower.topSpacing, 0)
        compare(lower.height, dp(Theme.navigationBar.height))
        const top = barComponent.createObject(createTemporaryQmlObject("import QtQuick; Item {}", app.contentItem))
        compare(top.absoluteYPosition, 0)
        compare(top.topSpacing, Math.max(Theme.safeAreaTop, Theme.statusBarHeight))
    }

    function test_translucency() {
        const b = bar({ backgroundColor: "#ff0000" })
        compare(b.calculateAlpha(0, 0.5, 0), 1)
        compare(b.calculateAlpha(0, 0.5, -1), 0.5)
        compare(b.calculateAlpha(0, 0.5, -0.5), 0.75)
        b.translucency = 1
        compare(b.children[0].color.a, 0, "a fully translucent bar draws nothing")
        b.translucency = 0
        b.backgroundColor = "transparent"
        compare(b.children[0].color, Qt.rgba(0, 0, 0, 1), "the colour's own alpha is replaced")
    }

    function test_defaultTitleRestyledCustomKept() {
        const b = bar()
        const title = titleComponent.createObject(testCase)
        b.titleItem = title
        b.titleColor = "#123456"
        b.titleTextSize = 30
        compare(title.color, Qt.color("#123456"))
        compare(title.font.pixelSize, Math.round(dp(30)))
        const custom = createTemporaryQmlObject("import QtQuick; Text { color: 'green' }", testCase)
        b.titleItem = custom
        b.titleColor = "#654321"
        compare(custom.color, Qt.color("green"))
    }

    function test_itemColourReachesBarItemsOnly() {
        const b = bar()
        const barItem = barItemComponent.createObject(testCase)
        const plain = createTemporaryQmlObject("import QtQuick; Item { property color itemColor: 'green' }", testCase)
        b.rightBarItem = barItem
        b.leftBarItem = plain
        b.itemColor = "#abcdef"
        compare(barItem.itemColor, Qt.color("#abcdef"))
        compare(plain.itemColor, Qt.color("green"))
    }

    function test_noDividerOnAndroid() {
        const b = bar()
        const divider = b.children[3]
        verify(divider.visible)
        useLook("android")
        verify(!divider.visible)
        useLook("desktop")
    }
}

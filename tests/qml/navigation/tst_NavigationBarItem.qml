import QtQuick
import QtTest
import Daxum
import "../fixture"

// Navigation bar items: widths from content and padding, the slot's height, clicks
// on release, and the pressed and disabled looks.
AppTestCase {
    id: testCase
    name: "NavigationBarItem"

    Item {
        id: slot
        width: 300
        height: 44
    }

    Component { id: barItem; NavigationBarItem {} }
    Component { id: buttonItem; ButtonBarItem {} }
    Component { id: iconItem; IconButtonBarItem {} }
    Component { id: textItem; TextButtonBarItem { text: "Save" } }
    Component { id: indicatorItem; ActivityIndicatorBarItem {} }

    function cleanup() {
        useLook("desktop")
    }

    function test_geometry() {
        const loose = createTemporaryObject(barItem, null, { contentWidth: 20 })
        compare(loose.height, 0, "no parent, no height")
        compare(loose.width, 20 + 2 * loose.padding)
        compare(loose.padding, dp(15))
        compare(loose.title, "<no title>")
        const inSlot = createTemporaryObject(barItem, slot)
        compare(inSlot.height, 44)
        inSlot.width = 10
        inSlot.contentWidth = 20
        compare(inSlot.width, 10, "an explicit width ignores the padding")
    }

    function test_buttonWidths() {
        const empty = createTemporaryObject(buttonItem, slot)
        compare(empty.width, 0, "padding included")
        const content = createTemporaryQmlObject("import QtQuick; Item { width: 24; height: 24 }", testCase)
        empty.contentItem = content
        compare(empty.width, 24 + 2 * empty.padding)
        compare(content.parent.parent, empty, "held by the centred holder")
        const icon = createTemporaryObject(iconItem, slot)
        compare(icon.width, 2 * icon.padding, "no glyph still has its padding")
        const indicator = createTemporaryObject(indicatorItem, slot)
        compare(indicator.width, dp(16) + 2 * indicator.padding)
        compare(indicator.showItem, indicator.showItemAlways)
        useLook("android")
        compare(indicator.width, dp(20) + 2 * dp(16))
    }

    function test_clickOnRelease() {
        const text = createTemporaryObject(textItem, slot)
        let clicks = 0
        text.clicked.connect(() => clicks++)
        mousePress(text, 5, 5)
        mouseMove(text, text.width + 30, 5)
        mouseRelease(text, text.width + 30, 5)
        compare(clicks, 1, "a press that slides off still counts")
        text.enabled = false
        compare(text.color, Theme.navigationBar.titleColor)
        mouseClick(text, 5, 5)
        compare(clicks, 1)
    }

    function test_pressedLook_data() {
        return [
            { tag: "desktop darkens", look: "desktop", darker: true },
            { tag: "android keeps", look: "android", darker: false }
        ]
    }

    function test_pressedLook(data) {
        useLook(data.look)
        const icon = createTemporaryObject(iconItem, slot, { iconType: IconType.plus })
        const text = createTemporaryObject(textItem, slot, { x: 100 })
        mousePress(icon, 5, 5)
        compare(String(icon.textItem.color), String(data.darker ? Qt.darker(icon.color, 1.2) : icon.color))
        mouseRelease(icon, 5, 5)
        mousePress(text, 5, 5)
        compare(String(text.color), String(data.darker ? Qt.darker(text.itemColor, 1.2) : text.itemColor))
        mouseRelease(text, 5, 5)
    }

    function test_showItemChangeAsksRow() {
        const item = createTemporaryObject(barItem, slot)
        const row = createTemporaryQmlObject("import QtQuick; QtObject { property int calls: 0; function hideNavigationBarItems() { calls++ } }", testCase)
        item.showItem = item.showItemNever
        item.parentNavBarRow = row
        item.showItem = item.showItemAlways
        compare(row.calls, 1)
    }
}

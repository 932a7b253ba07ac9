import QtQuick
import QtTest
import Daxum
import "../fixture"

// The navigation bar row: which items stay in the row and which move into its menu.
AppTestCase {
    id: testCase
    name: "NavigationBarRow"

    Component {
        id: rowComponent
        NavigationBarRow {
            availableWidth: 130
            NavigationBarItem { title: "one"; contentWidth: 48; padding: 0; showItem: showItemIfRoom }
            NavigationBarItem { title: "two"; contentWidth: 48; padding: 0; showItem: showItemIfRoom }
            NavigationBarItem { title: "three"; contentWidth: 48; padding: 0; showItem: showItemIfRoom }
        }
    }

    Component {
        id: buttonRowComponent
        NavigationBarRow {
            availableWidth: 130
            ButtonBarItem { title: "one"; padding: 0; showItem: showItemIfRoom; contentItem: Item { width: 48 } }
            ButtonBarItem { title: "two"; padding: 0; showItem: showItemIfRoom; contentItem: Item { width: 48 } }
            ButtonBarItem { title: "three"; padding: 0; showItem: showItemIfRoom; contentItem: Item { width: 48 } }
        }
    }

    Component {
        id: barItem
        NavigationBarItem { contentWidth: 48; padding: 0 }
    }

    Item {
        id: slot
        height: 44
        width: 400
    }

    function init() {
        app.dpScale = 1 / app.dp(1)
    }

    function cleanup() {
        app.dpScale = 1
        useLook("desktop")
    }

    function titles(items) {
        return items.map(item => item.title)
    }

    function shown(row) {
        return titles(Array.from(row.children))
    }

    function hidden(row) {
        return row.hiddenModel ? titles(row.hiddenModel.map(entry => entry.itemRef)) : []
    }

    function test_overflowIntoMenu() {
        const row = createTemporaryObject(rowComponent, slot)
        tryVerify(() => row.hiddenModel !== undefined)
        compare(shown(row), ["one"])
        compare(hidden(row), ["two", "three"])
        // the row lays its items out when it is polished
        tryCompare(row, "width", 48 + dp(16) / 3 + 2 * dp(15))
    }

    function test_neverAlwaysAndBackInPlace() {
        const row = createTemporaryObject(rowComponent, slot, { availableWidth: 1000 })
        tryCompare(row, "hiddenModel", [])
        compare(shown(row), ["one", "two", "three"])
        const two = row.children[1]
        two.showItem = two.showItemNever
        tryVerify(() => hidden(row).length === 1)
        compare(shown(row), ["one", "three"])
        compare(hidden(row), ["two"])
        two.showItem = two.showItemAlways
        tryVerify(() => hidden(row).length === 0)
        compare(shown(row), ["one", "two", "three"], "back at its declared place")
    }

    function test_leftSlotHasNoRoom() {
        const row = createTemporaryObject(rowComponent, slot, { availableWidth: 0 })
        tryVerify(() => hidden(row).length === 3)
        compare(row.children.length, 0)
    }

    function test_iosShowsAll() {
        useLook("ios")
        const row = createTemporaryQmlObject("import Daxum; NavigationBarRow { availableWidth: 50 }", slot)
        for (let i = 0; i < 3; i++)
            row.addItem(barItem, { title: "item" + i })
        verify(!row.showMoreButton)
        tryCompare(row, "hiddenModel", [])
        compare(shown(row), ["item0", "item1", "item2"])
    }

    function test_invisibleHiddenItemsNeedNoButton() {
        const row = createTemporaryObject(rowComponent, slot)
        tryVerify(() => hidden(row).length === 2)
        tryVerify(() => row.width > 48, 5000, "with the more button")
        for (const entry of row.hiddenModel)
            entry.itemRef.visible = false
        row.hideNavigationBarItems()
        tryCompare(row, "width", 48)
        compare(hidden(row), ["two", "three"])
    }

    function openMenus() {
        return Array.from(app.contentItem.children).filter(item => item.calculateHeight !== undefined)
    }

    function openMenu(row) {
        const button = row.children[0].parent.parent.children[1]
        tryVerify(() => button.visible && button.enabled)
        mouseClick(button)
        const menus = openMenus()
        compare(menus.length, 1)
        verify(!button.enabled, "one menu at a time")
        return { menu: menus[0], button: button }
    }

    function menuRows(menu) {
        return findChildren(menu, row => row.textItem !== undefined && row.selected !== undefined)
    }

    function findChildren(item, test) {
        let found = []
        for (const child of Array.from(item.children)) {
            if (test(child))
                found.push(child)
            found = found.concat(findChildren(child, test))
        }
        return found
    }

    function test_overflowMenu() {
        const row = createTemporaryObject(buttonRowComponent, slot)
        tryVerify(() => hidden(row).length === 2)
        const clicks = []
        for (const entry of row.hiddenModel)
            entry.itemRef.clicked.connect(() => clicks.push(entry.itemRef.title))
        let opened = openMenu(row)
        const rows = menuRows(opened.menu)
        compare(rows.map(item => item.text), ["two", "three"])
        tryCompare(opened.menu.children[1], "opacity", 1)
        mouseClick(rows[1])
        compare(clicks, ["three"])
        tryVerify(() => opened.button.enabled, 5000, "the menu is gone")

        opened = openMenu(row)
        tryCompare(opened.menu.children[1], "opacity", 1)
        mouseClick(app.contentItem, 10, app.contentItem.height - 10)
        tryVerify(() => opened.button.enabled, 5000, "a click outside closes it")
        compare(clicks, ["three"])
    }

    // However the menu goes, it takes its window-wide click catcher with it. "at once":
    // before the menu was ever drawn.
    function test_goneMenuLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "click beside", way: "click beside" },
            { tag: "selection", way: "selection" },
            { tag: "row destroyed", way: "row destroyed" },
            { tag: "row left the bar", way: "row left the bar" },
            { tag: "row hidden", way: "row hidden" },
            { tag: "row hidden at once", way: "row hidden", atOnce: true },
        ]
    }

    function test_goneMenuLeavesNothingBehind(data) {
        const target = createClickTarget()
        const row = createTemporaryObject(buttonRowComponent, slot)
        tryVerify(() => hidden(row).length === 2)
        const opened = openMenu(row)
        compare(app.modalStack, [opened.menu], "while open the menu holds the back key")
        if (!data.atOnce)
            tryCompare(opened.menu.children[1], "opacity", 1)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "click beside":
            mouseClick(app.contentItem, 10, app.contentItem.height - 10)
            break
        case "selection":
            mouseClick(menuRows(opened.menu)[0])
            break
        case "row destroyed":
            row.destroy()
            break
        case "row left the bar":
            row.parent = null
            break
        case "row hidden":
            row.visible = false
            break
        }
        tryVerify(() => isGone(opened.menu), 5000, "the menu is gone")
        compare(app.modalCount, 0)
        verifyClickReaches(target, app.contentItem.width - 20, 30)
        verifyClickReaches(target, 10, app.contentItem.height - 10)
        if (data.way === "row hidden")
            row.visible = true
        if (data.way !== "row destroyed")
            tryVerify(() => opened.button.enabled, 5000, "the more button opens a menu again")
    }
}

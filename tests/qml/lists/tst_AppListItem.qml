import QtQuick
import QtTest
import Daxum
import "../fixture"

// The list item: slot items on demand, image size, first and last in section over
// arrays, list models and JSON list models, muting, right text width and a control
// as right item.
AppTestCase {
    id: testCase
    name: "AppListItem"

    readonly property var cats: ["a", "a", "b", "c", "c"]
    readonly property var expectedInfo: [[true, false], [false, true], [true, true], [true, false], [false, true]]

    Component {
        id: itemComponent
        AppListItem {}
    }

    Component {
        id: listComponent
        AppListView {
            width: 300
            height: 500
            section.property: "cat"
            delegate: AppListItem {
                text: "row " + index
                insetStyle: true
            }
        }
    }

    Component {
        id: listModelComponent
        ListModel {}
    }

    Component {
        id: jsonModelComponent
        JsonListModel { keyField: "id" }
    }

    Component {
        id: switchItemComponent
        AppListItem {
            readonly property alias toggle: toggle
            text: "Setting"
            mouseArea.enabled: false
            rightItem: AppSwitch { id: toggle }
        }
    }

    SignalSpy {
        id: selectedSpy
        signalName: "selected"
    }

    function init() {
        selectedSpy.clear()
    }

    function createItem(properties) {
        return createTemporaryObject(itemComponent, testCase, properties || {})
    }

    function test_onlyTextMakesOnlyTheTextItem() {
        useLook("desktop")
        const item = createItem({ text: "Only" })
        verify(item.textItem)
        compare(item.leftItem, null)
        compare(item.detailTextItem, null)
        compare(item.rightItem, null)
        compare(item.disclosureItem, null)
        verify(item.height >= dp(Theme.listItem.minimumHeight))
    }

    function test_textSetLaterMakesItemOnce() {
        const item = createItem()
        compare(item.textItem, null)
        item.text = "Later"
        const made = item.textItem
        verify(made)
        item.text = ""
        verify(item.textItem === made)
        compare(made.text, "")
    }

    function test_imageSize() {
        const image = Qt.resolvedUrl("../controls/images/wide.png")
        compare(createItem({ text: "a", image: image }).leftItem.width, Math.trunc(dp(26)))
        compare(createItem({ text: "a", detailText: "b", image: image }).leftItem.width, Math.trunc(dp(46)))
    }

    function test_detailTextStaysBelowMainText() {
        const item = createItem({ detailText: "detail" })
        item.text = "main"
        tryVerify(() => item.textItem.y < item.detailTextItem.y)
    }

    function checkSections(list) {
        waitForRendering(list)
        for (let i = 0; i < cats.length; ++i) {
            const row = list.itemAtIndex(i)
            compare([row.firstInSection, row.lastInSection], expectedInfo[i], "row " + i)
        }
        const single = list.itemAtIndex(2)
        compare(single.children[0].radius, single.backgroundRadius)
    }

    function test_sectionsOfArray() {
        const list = createTemporaryObject(listComponent, testCase)
        list.model = cats.map(cat => ({ cat: cat }))
        checkSections(list)
    }

    function test_sectionsOfListModel() {
        const model = createTemporaryObject(listModelComponent, testCase)
        cats.forEach(cat => model.append({ cat: cat }))
        const list = createTemporaryObject(listComponent, testCase, { model: model })
        checkSections(list)
        // A row appended to the last section moves its end.
        model.append({ cat: "c" })
        compare(list.itemAtIndex(4).lastInSection, false)
    }

    function test_sectionsOfJsonListModel() {
        const model = createTemporaryObject(jsonModelComponent, testCase)
        model.source = cats.map((cat, i) => ({ id: i, cat: cat }))
        const list = createTemporaryObject(listComponent, testCase, { model: model })
        checkSections(list)
    }

    function test_lastInSectionHasNoDividerInInsetStyle() {
        const list = createTemporaryObject(listComponent, testCase, { model: cats.map(cat => ({ cat: cat })) })
        waitForRendering(list)
        const divider = row => row.children[4]
        verify(divider(list.itemAtIndex(0)).visible)
        verify(!divider(list.itemAtIndex(1)).visible)
    }

    function test_outsideListNeitherFirstNorLast() {
        const item = createItem({ text: "alone" })
        verify(!item.firstInSection)
        verify(!item.lastInSection)
        selectedSpy.target = item
        mouseClick(item)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0], 0)
    }

    function test_mutedItem() {
        const item = createItem({ text: "quiet", muted: true })
        selectedSpy.target = item
        mouseClick(item)
        compare(selectedSpy.count, 0)
        compare(item.textItem.parent.parent.opacity, item.mutedOpacity)
        compare(item.children[0].opacity, 1)
    }

    function test_rightTextMaxWidth() {
        const item = createItem({ text: "a", rightText: "a rather long right text" })
        const full = item.rightItem.width
        compare(full, item.rightItem.implicitWidth)
        item.rightTextMaxWidth = dp(80)
        compare(item.rightItem.width, dp(80))
        verify(item.rightItem.truncated)
    }

    function test_switchAsRightItemWithClicksOff() {
        const item = createTemporaryObject(switchItemComponent, testCase)
        selectedSpy.target = item
        compare(item.rightItem, item.toggle)
        const wasChecked = item.toggle.checked
        mouseClick(item.toggle)
        compare(item.toggle.checked, !wasChecked)
        mouseClick(item, dp(20), item.height / 2)
        compare(selectedSpy.count, 0)
    }
}

import QtQuick
import QtTest
import Daxum
import "../fixture"

// The list: empty view, scroll position, array sections, bottom margin inside a
// navigation, built-in search and status-bar taps.
AppTestCase {
    id: testCase
    name: "AppListView"

    readonly property real rowHeight: 40

    Component {
        id: listComponent
        AppListView {
            width: 200
            height: 300
            delegate: Rectangle {
                width: ListView.view.width
                height: testCase.rowHeight
            }
        }
    }

    Component {
        id: numbersModel
        ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 100; ++i)
                    append({ number: i, group: "g" + Math.floor(i / 10) })
            }
        }
    }

    Component {
        id: sectionDelegate
        Rectangle {
            width: 200
            height: 20
        }
    }

    // Stands for the navigation, which lists find by its objectName.
    Component {
        id: navigationComponent
        Item {
            objectName: "_Navigation"
            property int tabPosition: 1
            property int navigationMode: 1
            readonly property int navigationModeTabs: 1
            readonly property int navigationModeTabsAndDrawer: 3
        }
    }

    Component {
        id: listWithChild
        AppListView {
            readonly property alias child: child
            Item { id: child }
        }
    }

    Component {
        id: customEmptyContent
        Text { text: "Nothing here" }
    }

    function createList(properties) {
        return createTemporaryObject(listComponent, testCase, properties || {})
    }

    function test_emptyView_data() {
        return [
            { tag: "default empty array", model: undefined, visible: true },
            { tag: "null", model: null, visible: true },
            { tag: "one row", model: [{ text: "a" }], visible: false },
            { tag: "number 0", model: 0, visible: true },
            { tag: "number 3", model: 3, visible: false }
        ]
    }

    function test_emptyView(data) {
        const list = createList()
        if (data.model !== undefined)
            list.model = data.model
        compare(list.emptyView.visible, data.visible)
    }

    function test_customEmptyViewReplacesText() {
        const list = createList()
        const custom = customEmptyContent.createObject(null)
        list.emptyView.children = [custom]
        verify(list.emptyText.parent !== list.emptyView)
        compare(custom.parent, list.emptyView)
        custom.destroy()
    }

    function test_declaredItemsLieOverTheList() {
        const list = createTemporaryObject(listWithChild, testCase)
        compare(list.child.parent, list)
    }

    function test_scrollPositionWithPartialRowAndInsertedRows() {
        const model = createTemporaryObject(numbersModel, testCase)
        const list = createList({ model: model })
        list.contentY = 10 * rowHeight + 12
        const position = list.getScrollPosition()
        compare(position.index, 10)
        compare(position.pos.y, -12)

        model.insert(0, { number: -1, group: "new" })
        model.insert(0, { number: -2, group: "new" })
        list.contentY = 0
        list.restoreScrollPosition(position, 2)
        const row = list.itemAtIndex(12)
        compare(row.mapToItem(list, 0, 0).y, -12)

        // Without new rows the same row comes back.
        list.contentY = 0
        list.restoreScrollPosition(list.getScrollPosition())
        compare(list.contentY, list.originY)
    }

    function test_scrollPositionOnHeader() {
        const model = createTemporaryObject(numbersModel, testCase)
        const list = createList({ model: model, header: sectionDelegate })
        list.positionViewAtBeginning()
        const onHeader = list.getScrollPosition()
        compare(onHeader.index, -1)
        compare(onHeader.pos, Qt.point(0, 0))
        const before = list.contentY
        list.restoreScrollPosition(onHeader)
        compare(list.contentY, before)
    }

    function test_scrollPositionWithSections() {
        const model = createTemporaryObject(numbersModel, testCase)
        const list = createList({ model: model })
        list.section.property = "group"
        list.section.delegate = sectionDelegate
        waitForRendering(list)

        // A section's first row scrolled out by 5: its header is not counted.
        list.positionViewAtIndex(20, ListView.Beginning)
        const first = list.itemAtIndex(20)
        list.contentY = first.y + 5
        const position = list.getScrollPosition()
        compare(position.index, 20)
        list.contentY = 0
        list.restoreScrollPosition(position)
        compare(list.itemAtIndex(20).mapToItem(list, 0, 0).y, -5)
    }

    function test_prepareArraySections() {
        const list = createList()
        list.section.property = "cat"
        const first = list.prepareArraySections([{ text: "a", cat: "x" }, { text: "b", cat: "y" }])
        const second = list.prepareArraySections([{ text: "c", cat: "z" }])
        verify(first === second)
        compare(second.count, 1)
        compare(second.get(0).cat, "z")
        compare(second.get(0).modelData.text, "c")

        const plainList = createList()
        const plain = plainList.prepareArraySections([{ text: "d", cat: "w" }])
        compare(plain.get(0).cat, undefined)
        compare(plain.get(0).modelData.cat, "w")
    }

    function test_bottomMargin_data() {
        return [
            { tag: "bottom tabs", tabPosition: 1, mode: 1, margin: 0 },
            { tag: "bottom tabs and drawer", tabPosition: 1, mode: 3, margin: 0 },
            { tag: "top tabs", tabPosition: 0, mode: 1, margin: 20 },
            { tag: "drawer", tabPosition: 1, mode: 2, margin: 20 },
            { tag: "no navigation", tabPosition: -1, mode: 0, margin: 20 }
        ]
    }

    function test_bottomMargin(data) {
        nativeUtils.setSimulatedEdgeInset(0, 0, 20, 0)
        let parentItem = testCase
        if (data.tabPosition >= 0) {
            parentItem = createTemporaryObject(navigationComponent, testCase,
                                               { tabPosition: data.tabPosition, navigationMode: data.mode })
        }
        const list = createList()
        list.parent = parentItem
        compare(list.bottomMargin, data.margin)
        nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function test_searchReportsEveryChangeAndEnd() {
        const terms = []
        const list = createList({ showSearch: true })
        list.search.connect(term => terms.push(term))
        verify(list.headerItem)
        compare(list.currentIndex, -1)
        list.headerItem.textField.forceActiveFocus()
        tryVerify(() => list.headerItem.textField.activeFocus)
        typeText("ab")
        keyClick(Qt.Key_Return)
        compare(terms, ["a", "ab", "ab", "ab", "ab"])
    }

    function test_horizontalListHasNoWheelHelper() {
        const list = createList({ orientation: ListView.Horizontal })
        verify(list.isHorizontalFlickableDirection)
        verify(!list.desktopScrollEnabled)
        const vertical = createList()
        verify(vertical.desktopScrollEnabled)
    }

    function test_statusBarTap_data() {
        return [
            { tag: "visible", visible: true, scrollsToTop: true, scrolls: true },
            { tag: "hidden", visible: false, scrollsToTop: true, scrolls: false },
            { tag: "switched off", visible: true, scrollsToTop: false, scrolls: false }
        ]
    }

    function test_statusBarTap(data) {
        const model = createTemporaryObject(numbersModel, testCase)
        const list = createList({ model: model, visible: data.visible, scrollsToTop: data.scrollsToTop })
        list.contentY = 500
        nativeUtils.statusBarTapped()
        if (data.scrolls) {
            tryCompare(list, "contentY", list.originY)
        } else {
            wait(300)
            compare(list.contentY, 500)
        }
    }
}

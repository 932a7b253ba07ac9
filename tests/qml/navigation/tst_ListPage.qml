import QtQuick
import QtTest
import Daxum
import "../fixture"

// The list page: arrays with and without sections, row selection, clicks below the
// last row, search, the background by platform and the refresh handler.
AppTestCase {
    id: testCase
    name: "ListPage"

    readonly property var fruits: [
        { text: "Apple", type: "fruit" },
        { text: "Pear", type: "fruit" },
        { text: "Leek", type: "vegetable" }
    ]

    Component {
        id: pageComponent
        ListPage {
            property alias field: field
            AppTextField {
                id: field
                anchors.bottom: parent.bottom
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        app.dpScale = 1 / app.dp(1)
    }

    function cleanup() {
        app.dpScale = 1
        useLook("desktop")
    }

    function create(properties) {
        // in the test's own window, which is shown, so that the list lays out its rows
        return createTemporaryObject(pageComponent, testCase, properties || {})
    }

    function sectionHeaders(list) {
        return Array.from(list.contentItem.children).filter(item => item.visible && item.title !== undefined
                                                                    && item.style && item.style.compactStyle !== undefined)
    }

    function test_modelAndSections() {
        const plain = create({ model: fruits })
        compare(plain.listView.model, fruits, "without a section property the array itself")
        compare(plain.listView.count, 3)
        compare(sectionHeaders(plain.listView).length, 0)

        const sectioned = create({ compactSections: true })
        sectioned.section.property = "type"
        sectioned.model = fruits
        verify(sectioned.listView.model !== fruits)
        compare(sectioned.listView.count, 3)
        const headers = sectionHeaders(sectioned.listView)
        compare(headers.map(header => header.title).sort(), ["fruit", "vegetable"])
        verify(headers[0].style.compactStyle)
        compare(sectioned.listView.itemAtIndex(2).text, "Leek")
    }

    function test_itemSelected() {
        const page = create({ model: fruits })
        const spy = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "itemSelected" })
        tryVerify(() => !!page.listView.itemAtIndex(1))
        const row = page.listView.itemAtIndex(1)
        mouseClick(row)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 1)
        compare(spy.signalArguments[0][1], fruits[1])
    }

    function test_clickedBackground() {
        const page = create({ model: fruits })
        const spy = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "clickedBackground" })
        page.field.forceActiveFocus()
        tryVerify(() => page.field.activeFocus)
        const list = page.listView
        tryVerify(() => list.contentHeight > 0)
        mouseClick(list, 150, list.contentHeight + 50)
        compare(spy.count, 1)
        verify(!page.field.activeFocus, "text input ended")

        const many = []
        for (let i = 0; i < 40; i++)
            many.push({ text: "Row " + i })
        page.model = many
        tryVerify(() => list.contentHeight > list.height)
        mouseClick(list, 150, list.height - 5)
        compare(spy.count, 1, "the rows fill the list")
    }

    function test_search() {
        const page = create({ model: fruits, showSearch: true })
        const spy = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "search" })
        verify(page.listView.headerItem)
        page.listView.search("pe")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "pe")
    }

    function test_backgroundByPlatform() {
        const page = create()
        compare(page.backgroundColor, Theme.backgroundColor)
        useLook("ios")
        compare(page.backgroundColor, page.listView.backgroundColor)
        compare(page.backgroundColor, Theme.secondaryBackgroundColor)
    }

    function test_refreshHandlerOff() {
        const page = create()
        const handler = page.pullToRefreshHandler
        verify(!handler.pullToRefreshEnabled)
        compare(handler.listView, page.listView)
    }
}

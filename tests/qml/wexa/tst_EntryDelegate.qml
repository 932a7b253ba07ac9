import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The common list row: badge sizing, height rule, background precedence, text line
// limits and the favourite state that follows changes made anywhere.
WexaTestCase {
    id: testCase
    name: "EntryDelegate"

    Component {
        id: rowComponent
        EntryDelegate {
            width: 300
            issueId: "10001"
            mainText: "Write the report"
            detailText: "<b>DEMO-1</b> at 09:15"
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 300
            height: 300
            model: ["10001", "10002", "10001"]
            delegate: EntryDelegate {
                required property string modelData
                issueId: modelData
                mainText: modelData
            }
        }
    }

    function createRow(properties) {
        if (!dataModel)
            createModel()
        const row = createTemporaryObject(rowComponent, testCase, properties || {})
        verify(row)
        return row
    }

    function badgeOf(row) {
        return findChild(row, "badge")
    }

    function test_badge() {
        const row = createRow()
        compare(badgeOf(row).width, 0)
        verify(!badgeOf(row).visible)
        row.badgeValue = "1"
        tryVerify(() => badgeOf(row).width > 0)
        compare(badgeOf(row).width, badgeOf(row).height)
        row.badgeValue = "1h 30m"
        tryVerify(() => badgeOf(row).width > badgeOf(row).height)
    }

    function test_height() {
        const row = createRow({ mainText: "", detailText: "", minimumHeight: 200.3 })
        compare(row.implicitHeight, 201)
        row.minimumHeight = 0
        row.mainText = "one\ntwo\nthree\nfour"
        const twoLines = row.implicitHeight
        row.mainText = "one\ntwo"
        compare(row.implicitHeight, twoLines)
        compare(row.implicitHeight, Math.ceil(row.implicitHeight))
    }

    function test_textLines() {
        // The main text is plain text, the detail text styled.
        const row = createRow({ mainText: "one\ntwo\nthree", detailText: "one<br>two<br>three" })
        const main = findChild(row, "mainText")
        const detail = findChild(row, "detailText")
        compare(main.lineCount, 2)
        compare(detail.lineCount, 2)
        verify(detail.truncated)
        verify(main.truncated)
        compare(main.elide, Text.ElideRight)
        compare(detail.elide, Text.ElideRight)
    }

    function test_backgroundPrecedence() {
        const row = createRow({ active: true })
        const background = findChild(row, "background")
        tryVerify(() => Qt.colorEqual(background.color, row.activeBackgroundColor))
        mouseMove(row, 10, 10)
        mousePress(row, 10, 10)
        wait(200)
        verify(Qt.colorEqual(background.color, row.activeBackgroundColor))
        mouseRelease(row, 10, 10)
        row.active = false
        tryVerify(() => Qt.colorEqual(background.color, row.hoverBackgroundColor))
        mousePress(row, 10, 10)
        tryVerify(() => Qt.colorEqual(background.color, row.selectedBackgroundColor))
        mouseRelease(row, 10, 10)
    }

    function test_implicitWidth() {
        const row = createRow()
        compare(row.implicitWidth, 0)
        const list = createTemporaryObject(listComponent, testCase)
        tryVerify(() => list.itemAtIndex(0) !== null)
        compare(list.itemAtIndex(0).implicitWidth, list.width)
    }

    function test_favoriteFollows() {
        createModel()
        const list = createTemporaryObject(listComponent, testCase)
        tryVerify(() => list.itemAtIndex(2) !== null)
        const rows = [list.itemAtIndex(0), list.itemAtIndex(1), list.itemAtIndex(2)]
        verify(rows.every(row => !row.isFavorite))
        dataModel.favorites.setFavorite("10001", true)
        compare(rows.map(row => row.isFavorite), [true, false, true])
        // A row made later reads the state when it is created.
        compare(createRow().isFavorite, true)
        dataModel.favorites.setFavorite("10001", false)
        compare(rows.map(row => row.isFavorite), [false, false, false])
    }
}

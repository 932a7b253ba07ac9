import QtQuick
import QtTest
import Daxum.impl

// The column that makes only the rows its flickable shows: which rows are made as the
// view moves, the column's height from the rows made, entries handed to the rows by
// declared properties or by context names, rows kept when the model changes, and rows
// made without a flickable and never while hidden.
Item {
    id: root

    width: 300
    height: 400

    // Rows 20 high, 5 apart: row i stands at 25 * i.
    Component {
        id: contextRow

        Rectangle {
            readonly property var entry: modelData
            readonly property int place: index

            width: 100
            height: 20
        }
    }

    Component {
        id: requiredRow

        Rectangle {
            required property var modelData
            required property int index

            width: 100
            height: 20
        }
    }

    // Each row as high as its entry says.
    Component {
        id: tallRow

        Rectangle {
            width: 100
            height: modelData.height
        }
    }

    // A flickable 100 high whose content starts with 50 pixels above the column.
    Component {
        id: flickableComponent

        Flickable {
            property alias column: column

            width: 300
            height: 100
            contentHeight: column.y + column.height

            ViewportColumn {
                id: column

                y: 50
                width: 300
                spacing: 5
                delegate: contextRow
            }
        }
    }

    Component {
        id: freeComponent

        ViewportColumn {
            spacing: 5
            delegate: contextRow
        }
    }

    TestCase {
        id: testCase

        name: "ViewportColumn"
        when: windowShown

        function entries(count) {
            return Array.from({"length": count}, (value, index) => ({"name": "row " + index}))
        }

        // The indexes of the rows made.
        function made(column) {
            waitForItemPolished(column)
            const indexes = []
            for (let index = 0; index < column.count; ++index) {
                if (column.itemAt(index))
                    indexes.push(index)
            }
            return indexes
        }

        function test_rows_made_where_the_flickable_shows_them() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            column.model = entries(100)
            compare(column.count, 100)
            // The view shows the column from -50 to 50: rows 0 and 1, and row 2 touching its end.
            compare(made(column), [0, 1, 2])
            compare(column.height, 100 * 20 + 99 * 5)
            compare(column.itemAt(1).y, 25)
            flickable.contentY = 1050
            compare(made(column), [40, 41, 42, 43, 44])
            compare(column.itemAt(40).y, 1000)
            compare(column.itemAt(40).entry.name, "row 40")
            compare(column.itemAt(0), null)
            compare(column.rowPosition(60), 1500)

            column.cacheBuffer = 30
            compare(made(column), [38, 39, 40, 41, 42, 43, 44, 45])
        }

        function test_rows_and_removed_rows_are_reported() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            const added = []
            const removed = []
            column.itemAdded.connect((index, item) => added.push(index))
            column.itemRemoved.connect((index, item) => removed.push(index))
            column.model = entries(10)
            compare(made(column), [0, 1, 2])
            compare(added, [0, 1, 2])
            column.model = entries(1)
            compare(removed, [2, 1])
            compare(made(column), [0])
            compare(column.height, 20)
        }

        function test_entries_reach_the_rows_data() {
            return [
                {"tag": "context names", "delegate": contextRow, "entry": row => row.entry, "index": row => row.place},
                {"tag": "declared properties", "delegate": requiredRow, "entry": row => row.modelData,
                 "index": row => row.index},
            ]
        }

        function test_entries_reach_the_rows(data) {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            column.delegate = data.delegate
            column.model = entries(5)
            made(column)
            compare(data.entry(column.itemAt(2)).name, "row 2")
            compare(data.index(column.itemAt(2)), 2)
            // A list of values and a number of rows.
            column.model = ["a", "b", "c"]
            compare(data.entry(column.itemAt(1)), "b")
            column.model = 4
            compare(data.entry(column.itemAt(2)), 2)
        }

        // A new model keeps the rows made; a row whose entry holds the same data keeps its
        // entry, a row whose entry changed gets the new one.
        function test_rows_stay_when_the_model_changes() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            column.model = entries(3)
            made(column)
            const rows = [column.itemAt(0), column.itemAt(1), column.itemAt(2)]
            const firstEntry = rows[0].entry
            const next = entries(3)
            next[1] = {"name": "changed"}
            column.model = next
            compare(made(column), [0, 1, 2])
            verify(rows.every((row, index) => row === column.itemAt(index)))
            verify(rows[0].entry === firstEntry, "the same data leaves the row alone")
            compare(rows[1].entry.name, "changed")
        }

        function test_heights_of_rows_made_place_the_rows_below_them() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            column.delegate = tallRow
            column.model = [{"height": 10}, {"height": 30}, {"height": 10}, {"height": 10}]
            compare(made(column), [0, 1, 2])
            compare(column.itemAt(2).y, 10 + 5 + 30 + 5)
            // The row not made is taken to be as high as the rows made on average.
            compare(column.height, 10 + 30 + 10 + 50 / 3 + 3 * 5)
        }

        function test_without_a_flickable_every_row_is_made() {
            const column = createTemporaryObject(freeComponent, root)
            column.model = entries(30)
            compare(made(column).length, 30)
            compare(column.height, 30 * 20 + 29 * 5)
        }

        function test_a_hidden_column_makes_no_rows() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const column = flickable.column
            column.visible = false
            column.model = entries(10)
            compare(made(column), [])
            column.visible = true
            compare(made(column), [0, 1, 2])
        }
    }
}

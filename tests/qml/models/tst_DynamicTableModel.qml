import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "DynamicTableModel"
    width: 400
    height: 300
    when: windowShown

    readonly property var initialRows: [
        { name: "Ann", age: 30, done: false },
        { name: "Bob", age: 20, done: true }
    ]

    DynamicTableModel {
        id: people
        columnAsHeader: 0
        backupLocation: FileUtils.AppDataLocation
        backupFile: "tables/people.json"
        rows: testCase.initialRows

        DynamicTableModelColumn {
            display: "name"
            toolTip: function(index) { return "row " + index.row }
        }
        DynamicTableModelColumn {
            display: "age"
            decoration: function(index) { return undefined }
        }
        DynamicTableModelColumn {
            display: function(index) { return people.getRow(index.row).done ? "yes" : "no" }
            checkState: "done"
            setDisplay: function(index, value) {
                var row = people.getRow(index.row)
                row.done = value === "yes"
                people.setRow(index.row, row)
            }
        }
    }

    TableView {
        id: table
        anchors.fill: parent
        model: people
        delegate: Text {
            // Reads only the roles its column has.
            readonly property var shown: model.display
            readonly property var tip: column === 0 ? model.toolTip : undefined
            text: String(shown)
        }
    }

    SignalSpy { id: rowsChanged; target: people; signalName: "rowsChanged" }
    SignalSpy { id: backupFinished; target: people; signalName: "backupFinished" }
    SignalSpy { id: restoreFinished; target: people; signalName: "restoreFinished" }

    function init() {
        people.rows = testCase.initialRows
        table.forceLayout()
        rowsChanged.clear()
        backupFinished.clear()
        restoreFinished.clear()
    }

    function cellText(column, row) {
        var item = table.itemAtCell(Qt.point(column, row))
        return item ? item.text : undefined
    }

    function test_delegatesReadTheColumnsRoles() {
        compare(people.columnCount, 3)
        compare(people.rowCount, 2)
        compare(cellText(0, 1), "Bob")
        compare(cellText(1, 0), "30")
        compare(cellText(2, 1), "yes")
        compare(table.itemAtCell(Qt.point(0, 1)).tip, "row 1")
        compare(people.headerData(1, Qt.Vertical), "Bob")
        compare(people.data(people.index(0, 1), "display"), 30)
        // A function that gives undefined for the first row registers no role.
        compare(people.data(people.index(0, 1), "decoration"), undefined)
    }

    function test_rowsAreAnArrayOfObjects() {
        verify(Array.isArray(people.rows))
        compare(people.rows[1].name, "Bob")
        people.rows = [{ name: "Ann", age: 30, done: false }, { name: "Bob", age: 20, done: true }]
        compare(rowsChanged.count, 0)
        people.rows = [{ name: "Cid", age: 40, done: false }]
        compare(rowsChanged.count, 1)
        table.forceLayout()
        compare(cellText(0, 0), "Cid")
        compare(table.rows, 1)
    }

    function test_rowOperationsReachTheView() {
        people.appendRow({ name: "Cid", age: 40, done: false })
        people.insertRow(0, { name: "Dan", age: 50, done: true })
        people.moveRow(0, 2)
        people.removeRow(0)
        table.forceLayout()
        compare(people.rowCount, 3)
        compare([cellText(0, 0), cellText(0, 1), cellText(0, 2)], ["Bob", "Dan", "Cid"])
        compare(people.getRow(1).age, 50)
        compare(rowsChanged.count, 0)
    }

    function test_writingCells() {
        verify(people.setData(people.index(1, 1), "display", 21))
        verify(people.setData(people.index(0, 2), "display", "yes"))
        table.forceLayout()
        compare(cellText(1, 1), "21")
        compare(people.getRow(0).done, true)
        compare(cellText(2, 0), "yes")
        ignoreWarning(/setData\(\): no role named "toolTip" at column index 1\. The available roles for that column are: QList\("display"\)$/)
        verify(!people.setData(people.index(0, 1), "toolTip", "x"))
    }

    function test_checksWarnAndChangeNothing() {
        ignoreWarning(/getRow\(\): "rowIndex" 2 is greater than or equal to rowCount\(\) of 2$/)
        compare(people.getRow(2), undefined)
        ignoreWarning(/appendRow\(\): expected a property named "name" in row at index -1, but couldn't find one$/)
        people.appendRow({ title: "Ann", age: 30, done: false })
        compare(people.rowCount, 2)
    }

    function test_columnRefusesValuesOfTheWrongKind() {
        var column = Qt.createQmlObject("import Daxum 4.0; DynamicTableModelColumn {}", testCase)
        ignoreWarning(/getter for "display" must be a function$/)
        column.display = 5
        ignoreWarning(/setter for "edit" must be a function$/)
        column.setEdit = "age"
        compare(column.display, undefined)
        compare(column.setEdit, undefined)
        column.destroy()
    }

    function test_backupAndRestore() {
        people.backup(1, "age")
        backupFinished.wait()
        compare(people.backupInProgress, false)
        verify(people.backupPath.endsWith("/tables/people.json"))

        people.rows = [{ name: "Cid", age: 40, done: false }]
        people.restore(true, { age: { initValue: 0 } })
        compare(people.restoreInProgress, true)
        restoreFinished.wait()
        compare(restoreFinished.signalArguments[0][0], 1)
        compare(restoreFinished.signalArguments[0][1], "age")
        compare(people.rowCount, 2)
        compare(people.rows[1].name, "Bob")
        compare(people.rows[1].done, true)
    }
}

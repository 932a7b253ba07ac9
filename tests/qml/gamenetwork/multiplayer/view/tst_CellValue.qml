import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// A cell's title and value as a record.
TestCase {
    name: "CellValue"

    Component {
        id: cellValueComponent

        CellValue {}
    }

    function test_holds_any_value() {
        const record = createTemporaryObject(cellValueComponent, null)
        compare(record.text, "")
        compare(record.value, undefined)
        record.text = "Alice"
        record.value = {"id": 7}
        compare(record.text, "Alice")
        compare(record.value.id, 7)
    }
}

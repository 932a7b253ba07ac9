import QtQuick
import QtTest
import "../../../app/qml/logic/rowarray.mjs" as RowArray

// Rows put into and taken from a long array at every kind of place give what a splice
// there gives, whichever end the elements move toward.
TestCase {
    name: "RowArray"

    function rows(count) {
        const result = []
        for (let index = 0; index < count; ++index)
            result.push({ id: "row" + index })
        return result
    }

    function ids(array) {
        return array.map(row => row.id).join(",")
    }

    function test_edit_data() {
        return [
            { tag: "first of many", count: 9, at: 0 },
            { tag: "second of many", count: 9, at: 1 },
            { tag: "just before the middle", count: 9, at: 4 },
            { tag: "the middle", count: 8, at: 4 },
            { tag: "after the middle", count: 9, at: 5 },
            { tag: "last", count: 9, at: 8 },
            { tag: "one row", count: 1, at: 0 },
            { tag: "two rows, first", count: 2, at: 0 },
            { tag: "two rows, second", count: 2, at: 1 }
        ]
    }

    function test_edit(data) {
        const inserted = { id: "new" }
        const expectedInsert = rows(data.count)
        expectedInsert.splice(data.at, 0, inserted)
        const insertedInto = rows(data.count)
        RowArray.insertAt(insertedInto, data.at, inserted)
        compare(ids(insertedInto), ids(expectedInsert))
        compare(insertedInto[data.at], inserted)

        const expectedRemove = rows(data.count)
        expectedRemove.splice(data.at, 1)
        const removedFrom = rows(data.count)
        RowArray.removeAt(removedFrom, data.at)
        compare(ids(removedFrom), ids(expectedRemove))
    }

    function test_insertAtTheEnd() {
        for (const count of [0, 1, 5]) {
            const array = rows(count)
            RowArray.insertAt(array, count, { id: "new" })
            compare(ids(array), ids(rows(count).concat([{ id: "new" }])))
        }
    }

    // An array that was shifted and unshifted before stays one array of its rows.
    function test_repeatedEdits() {
        const array = rows(20)
        const expected = rows(20)
        for (let step = 0; step < 40; ++step) {
            const at = (step * 7) % (array.length + 1)
            if (step % 3 === 2) {
                const removeAt = at % array.length
                RowArray.removeAt(array, removeAt)
                expected.splice(removeAt, 1)
            } else {
                const row = { id: "step" + step }
                RowArray.insertAt(array, at, row)
                expected.splice(at, 0, row)
            }
            compare(ids(array), ids(expected), "step " + step)
        }
    }
}

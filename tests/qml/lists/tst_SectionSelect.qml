import QtQuick
import QtTest
import Daxum
import "../fixture"

// The letter bar: letters from every kind of model, diacritics and case, and the
// jump on a touch.
AppTestCase {
    id: testCase
    name: "SectionSelect"

    readonly property var fruits: [{ name: "apple" }, { name: "Äpfel" }, { name: "banana" }]

    Component {
        id: listComponent
        AppListView {
            width: 200
            height: 520
            section.property: "name"
            delegate: Rectangle {
                width: 200
                height: 40
            }
        }
    }

    Component {
        id: selectComponent
        SectionSelect {
            height: 520
        }
    }

    Component {
        id: listModelComponent
        ListModel {}
    }

    Component {
        id: jsonModelComponent
        JsonListModel { keyField: "name" }
    }

    Component {
        id: proxyComponent
        SortFilterProxyModel {}
    }

    Component {
        id: plainTarget
        Item {
            property var model: []
            property var section: ({ property: "name" })
        }
    }

    function createSelect(model, properties) {
        const list = createTemporaryObject(listComponent, testCase, { model: model })
        const select = createTemporaryObject(selectComponent, testCase,
                                             Object.assign({ target: list, x: 250 }, properties || {}))
        select.update()
        return select
    }

    function test_letters_data() {
        return [
            { tag: "diacritics ignored", rows: fruits, options: {}, letters: { A: 0, B: 2 } },
            { tag: "diacritics kept", rows: fruits, options: { ignoreDiacritics: false },
              letters: { A: 0, "Ä": 1, B: 2 } },
            { tag: "case sensitive", rows: [{ name: "apple" }, { name: "Banana" }],
              options: { caseSensitive: true }, letters: { a: 0, B: 1 } },
            { tag: "sharp s", rows: [{ name: "ßtraße" }], options: {}, letters: { SS: 0 } },
            { tag: "empty and missing values", rows: [{ name: "" }, {}, { name: "1st" }], options: {}, letters: { 1: 2 } }
        ]
    }

    function test_letters(data) {
        compare(createSelect(data.rows, data.options).sectionModel, data.letters)
    }

    function test_listModel() {
        const model = createTemporaryObject(listModelComponent, testCase)
        fruits.forEach(row => model.append(row))
        compare(createSelect(model).sectionModel, { A: 0, B: 2 })
    }

    function test_jsonListModel() {
        const model = createTemporaryObject(jsonModelComponent, testCase, { source: fruits })
        compare(createSelect(model).sectionModel, { A: 0, B: 2 })
    }

    function test_arraySections() {
        const list = createTemporaryObject(listComponent, testCase)
        list.model = list.prepareArraySections(fruits)
        const select = createTemporaryObject(selectComponent, testCase, { target: list, sectionProperty: "name" })
        select.update()
        compare(select.sectionModel, { A: 0, B: 2 })
    }

    function test_proxyWithCustomOrderMapsToProxyRows() {
        const source = createTemporaryObject(listModelComponent, testCase)
        fruits.forEach(row => source.append(row))
        const proxy = createTemporaryObject(proxyComponent, testCase, { sourceModel: source })
        proxy.customSortOrder = [2, 1, 0]
        compare(createSelect(proxy).sectionModel, { B: 0, A: 1 })
    }

    function test_touchJumpsToFirstRow() {
        const rows = []
        for (const letter of "ABCDEFGHIJ")
            rows.push({ name: letter + "1" }, { name: letter + "2" })
        const select = createSelect(rows)
        const selections = []
        select.selected.connect((character, index) => selections.push([character, index]))
        const cell = Math.floor(select.height / 26)
        mousePress(select, select.width / 2, cell * 3 + 1)
        compare(selections, [["D", 6]])
        compare(select.target.indexAt(0, select.target.contentY), 6)
        // The strip below the last cell selects nothing.
        mouseMove(select, select.width / 2, cell * 26 + 2)
        mouseRelease(select, select.width / 2, cell * 26 + 2)
        compare(selections, [["D", 6]])
    }

    function test_targetWithoutPositioning() {
        const target = createTemporaryObject(plainTarget, testCase, { model: fruits })
        const select = createTemporaryObject(selectComponent, testCase, { target: target })
        select.update()
        const selections = []
        select.selected.connect((character, index) => selections.push([character, index]))
        mouseClick(select, select.width / 2, Math.floor(select.height / 26) + 1)
        compare(selections, [["B", 2]])
    }

    function test_updateOnlyOnNewModel() {
        const rows = fruits.slice()
        const select = createSelect(rows)
        rows.push({ name: "cherry" })
        wait(0)
        compare(select.sectionModel, { A: 0, B: 2 })
        select.target.model = rows.slice()
        tryVerify(() => select.sectionModel.C === 3)
    }
}

import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "LocaleAwareSorter"

    Component {
        id: sourceComponent
        ListModel {}
    }

    Component {
        id: proxyComponent
        SortFilterProxyModel {}
    }

    Component {
        id: sorterComponent
        LocaleAwareSorter { roleName: "name" }
    }

    function sorted(values, properties) {
        const source = createTemporaryObject(sourceComponent, testCase)
        for (const value of values)
            source.append({ name: value })
        const proxy = createTemporaryObject(proxyComponent, testCase, { sourceModel: source })
        proxy.sorters = [createTemporaryObject(sorterComponent, testCase, properties)]
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row, "name"))
        return result
    }

    function test_order_data() {
        const english = Qt.locale("en_US")
        const german = Qt.locale("de_DE")
        return [
            { tag: "numeric: numbers by value", properties: { numericMode: true, locale: english },
              values: ["file10", "file9", "file2"], order: ["file2", "file9", "file10"] },
            { tag: "not numeric: digits as text", properties: { numericMode: false, locale: english },
              values: ["file10", "file9", "file2"], order: ["file10", "file2", "file9"] },
            { tag: "numeric: letters after equal numbers", properties: { numericMode: true, locale: english },
              values: ["10abd", "10abc"], order: ["10abc", "10abd"] },
            { tag: "numeric: English separators", properties: { numericMode: true, locale: english },
              values: ["1,000", "999", "1.5", "1.50"], order: ["1.5", "1.50", "999", "1,000"] },
            { tag: "numeric: German separators", properties: { numericMode: true, locale: german },
              values: ["1.000", "999", "1,5"], order: ["1,5", "999", "1.000"] },
            { tag: "numeric: a run that does not parse is text", properties: { numericMode: true, locale: english },
              values: ["9East", "10East"], order: ["10East", "9East"] },
            { tag: "natural sort: lower case first", properties: {},
              values: ["B", "A", "a"], order: ["a", "A", "B"] },
            { tag: "code units without natural sort", properties: { naturalSort: false },
              values: ["a", "B", "A"], order: ["A", "B", "a"] },
            { tag: "case-insensitive: equal keeps source order", properties: { caseSensitivity: Qt.CaseInsensitive },
              values: ["b", "A", "a", "B"], order: ["A", "a", "b", "B"] },
            { tag: "diacritics ignored: equal", properties: { ignoreDiacritics: true },
              values: ["\u00e9", "e"], order: ["\u00e9", "e"] },
            { tag: "diacritics count: plain letter first", properties: {},
              values: ["\u00e9", "e"], order: ["e", "\u00e9"] },
            { tag: "fewer chunks first", properties: { numericMode: true, locale: english },
              values: ["abc1", "", "abc"], order: ["", "abc", "abc1"] },
            { tag: "unknown role: all equal", properties: { roleName: "nothing" },
              values: ["b", "a"], order: ["b", "a"] },
        ]
    }

    function test_order(data) {
        compare(sorted(data.values, data.properties), data.order)
    }

    function test_settingsResort() {
        const source = createTemporaryObject(sourceComponent, testCase)
        for (const value of ["file10", "file9"])
            source.append({ name: value })
        const proxy = createTemporaryObject(proxyComponent, testCase, { sourceModel: source })
        const sorter = createTemporaryObject(sorterComponent, testCase, { locale: Qt.locale("en_US") })
        proxy.sorters = [sorter]
        compare(proxy.get(0, "name"), "file10")
        sorter.numericMode = true
        compare(proxy.get(0, "name"), "file9")
        source.setProperty(1, "name", "file11")
        compare(proxy.get(0, "name"), "file10")
        sorter.ascendingOrder = false
        compare(proxy.get(0, "name"), "file11")
    }
}

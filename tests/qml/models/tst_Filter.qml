import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "Filter"

    ListModel {
        id: rows
        Component.onCompleted: {
            const words = ["a", "b", "B", "c", "d", "e", "abc", "ABC", "a.c", "xyz"]
            for (let n = 0; n < words.length; ++n)
                append({ n: n, word: words[n] })
        }
    }

    Component {
        id: proxyComponent
        SortFilterProxyModel { sourceModel: rows }
    }

    SortFilterProxyModel {
        id: attachedTarget
        sourceModel: rows
    }

    Item {
        id: notAContainer
    }

    QtObject {
        id: attachment
        property QtObject container: null
    }

    ValueFilter {
        roleName: "n"
        value: 3
        FilterContainer.container: attachment.container
    }

    function kept(proxy) {
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row, "n"))
        return result
    }

    function test_rowRules_data() {
        const all = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]
        return [
            { tag: "value", filter: "ValueFilter { roleName: 'n'; value: 5 }", kept: [5] },
            { tag: "value inverted", filter: "ValueFilter { roleName: 'n'; value: 5; inverted: true }",
              kept: [0, 1, 2, 3, 4, 6, 7, 8, 9] },
            { tag: "value unset", filter: "ValueFilter { roleName: 'n' }", kept: all },
            { tag: "disabled ignores inverted", filter: "ValueFilter { roleName: 'n'; value: 5; inverted: true; enabled: false }",
              kept: all },
            { tag: "index from the end", filter: "IndexFilter { minimumIndex: -3 }", kept: [7, 8, 9] },
            { tag: "index both bounds", filter: "IndexFilter { minimumIndex: 2; maximumIndex: -2 }", kept: [2, 3, 4, 5, 6, 7, 8] },
            { tag: "index bound that is no integer", filter: "IndexFilter { maximumIndex: 'abc' }", kept: all },
            { tag: "range inclusive", filter: "RangeFilter { roleName: 'n'; minimumValue: 3; maximumValue: 5 }", kept: [3, 4, 5] },
            { tag: "range exclusive minimum",
              filter: "RangeFilter { roleName: 'n'; minimumValue: 3; maximumValue: 5; minimumInclusive: false }", kept: [4, 5] },
            { tag: "range exclusive maximum",
              filter: "RangeFilter { roleName: 'n'; minimumValue: 3; maximumValue: 5; maximumInclusive: false }", kept: [3, 4] },
            { tag: "range of texts", filter: "RangeFilter { roleName: 'word'; minimumValue: 'b'; maximumValue: 'd' }",
              kept: [1, 3, 4] },
            { tag: "regexp", filter: "RegExpFilter { roleName: 'word'; pattern: '^a' }", kept: [0, 6, 8] },
            { tag: "regexp without case", filter: "RegExpFilter { roleName: 'word'; pattern: '^a'; caseSensitivity: Qt.CaseInsensitive }",
              kept: [0, 6, 7, 8] },
            { tag: "regexp fixed string", filter: "RegExpFilter { roleName: 'word'; pattern: 'a.c'; syntax: RegExpFilter.FixedString }",
              kept: [8] },
            { tag: "regexp wildcard", filter: "RegExpFilter { roleName: 'word'; pattern: 'a?c'; syntax: RegExpFilter.Wildcard }",
              kept: [6, 8] },
            { tag: "empty AnyOf", filter: "AnyOf {}", kept: [] },
            { tag: "empty AllOf", filter: "AllOf {}", kept: all },
            { tag: "AnyOf with a disabled child", filter: "AnyOf { ValueFilter { enabled: false } }", kept: [] },
            { tag: "AnyOf", filter: "AnyOf { ValueFilter { roleName: 'n'; value: 1 } ValueFilter { roleName: 'n'; value: 2 } }",
              kept: [1, 2] },
            { tag: "AllOf", filter: "AllOf { RangeFilter { roleName: 'n'; minimumValue: 2 } RangeFilter { roleName: 'n'; maximumValue: 4 } }",
              kept: [2, 3, 4] },
        ]
    }

    function test_rowRules(data) {
        const proxy = createTemporaryObject(proxyComponent, testCase)
        proxy.filters = [createTemporaryQmlObject("import QtQml; import Daxum; " + data.filter, testCase)]
        compare(kept(proxy), data.kept)
    }

    function test_changesRefilter() {
        const proxy = createTemporaryObject(proxyComponent, testCase)
        const child = createTemporaryQmlObject("import Daxum; ValueFilter { roleName: 'n'; value: 1 }", testCase)
        const anyOf = createTemporaryQmlObject("import Daxum; AnyOf {}", testCase)
        proxy.filters = [anyOf]
        anyOf.filters = [child]
        compare(kept(proxy), [1])
        child.value = 4
        compare(kept(proxy), [4])
        child.inverted = true
        compare(kept(proxy).length, 9)
    }

    function test_attachedContainer() {
        compare(attachedTarget.count, 10)
        attachment.container = attachedTarget
        compare(kept(attachedTarget), [3])
        ignoreWarning(/container must inherits from FilterContainer, QQuickItem provided/)
        attachment.container = notAContainer
        compare(attachedTarget.count, 10)
        attachment.container = attachedTarget
        compare(attachedTarget.count, 1)
        attachment.container = null
        compare(attachedTarget.count, 10)
    }

    function test_attachedToSomethingElse() {
        ignoreWarning(/FilterContainer must be attached to a Filter/)
        createTemporaryQmlObject("import QtQuick; import Daxum; Item { FilterContainer.container: null }", testCase)
    }

    function test_abstractFilter() {
        let failed = false
        try {
            Qt.createQmlObject("import Daxum; Filter {}", testCase)
        } catch (error) {
            failed = error.qmlErrors[0].message.indexOf("Filter is an abstract class") >= 0
        }
        verify(failed)
    }
}

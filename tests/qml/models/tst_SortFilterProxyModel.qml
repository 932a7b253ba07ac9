import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "SortFilterProxyModel"

    ListModel {
        id: people
        ListElement { name: "abc"; age: 30; group: "b" }
        ListElement { name: "cab"; age: 20; group: "a" }
        ListElement { name: "a*c"; age: 20; group: "a" }
        ListElement { name: "bca"; age: 40; group: "b" }
    }

    Component {
        id: proxyComponent
        SortFilterProxyModel { sourceModel: people }
    }

    Component {
        id: roleSorterComponent
        RoleSorter {}
    }

    Component {
        id: valueFilterComponent
        ValueFilter {}
    }

    Component {
        id: expressionRoleComponent
        ExpressionRole {}
    }

    SignalSpy {
        id: spy
    }

    function createProxy(properties) {
        const proxy = createTemporaryObject(proxyComponent, testCase, properties || {})
        verify(proxy)
        return proxy
    }

    function sourceRows(proxy) {
        const rows = []
        for (let row = 0; row < proxy.count; ++row)
            rows.push(proxy.mapToSource(row))
        return rows
    }

    function names(proxy) {
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row, "name"))
        return result
    }

    function test_customSortOrderWinsOverEverythingElse_data() {
        return [
            { tag: "permutation", order: [2, 0, 1, 3], rows: [1, 2, 0, 3] },
            { tag: "rows beyond the list last", order: [2, 0, 1], rows: [1, 2, 0, 3] },
            // Equal keys, and rows beyond the list, keep their previous relative
            // order (here the order by descending age).
            { tag: "equal keys keep their order", order: [5, 5], rows: [0, 1, 3, 2] },
        ]
    }

    function test_customSortOrderWinsOverEverythingElse(data) {
        const proxy = createProxy({ sortRoleName: "age", ascendingSortOrder: false })
        proxy.sorters = [createTemporaryObject(roleSorterComponent, testCase, { roleName: "name" })]
        proxy.customSortOrder = data.order
        compare(sourceRows(proxy), data.rows)
    }

    function test_customSortOrderResortsAtOnceWhenDelayed() {
        const proxy = createProxy({ delayed: true })
        proxy.customSortOrder = [3, 2, 1, 0]
        compare(sourceRows(proxy), [3, 2, 1, 0])
    }

    function test_sortChain_data() {
        return [
            { tag: "source order without anything", sorters: [], rows: [0, 1, 2, 3] },
            { tag: "sort role ascending, ties by source row", roleName: "age", ascending: true, sorters: [], rows: [1, 2, 0, 3] },
            { tag: "descending reverses only the sort role", roleName: "age", ascending: false,
              sorters: [{ roleName: "name" }], rows: [3, 0, 2, 1] },
            { tag: "higher priority decides first", sorters: [{ roleName: "name", priority: 1 },
                                                              { roleName: "group", priority: 5 }], rows: [2, 1, 0, 3] },
            { tag: "equal priority keeps list order", sorters: [{ roleName: "group" }, { roleName: "age", ascendingOrder: false }],
              rows: [1, 2, 3, 0] },
            { tag: "disabled sorter skipped", sorters: [{ roleName: "age", enabled: false }], rows: [0, 1, 2, 3] },
            { tag: "descending sorter", sorters: [{ roleName: "name", sortOrder: Qt.DescendingOrder }], rows: [1, 3, 0, 2] },
        ]
    }

    function test_sortChain(data) {
        const proxy = createProxy()
        proxy.sorters = data.sorters.map(properties => createTemporaryObject(roleSorterComponent, testCase, properties))
        if (data.roleName) {
            proxy.ascendingSortOrder = data.ascending
            proxy.sortRoleName = data.roleName
        }
        compare(sourceRows(proxy), data.rows)
    }

    function test_sortFinishedAfterEveryUpdate() {
        const proxy = createProxy()
        spy.target = proxy
        spy.signalName = "sortFinished"
        spy.clear()
        proxy.ascendingSortOrder = false
        compare(spy.count, 1)
        proxy.sorters = [createTemporaryObject(roleSorterComponent, testCase, { roleName: "age" })]
        verify(spy.count >= 2)
    }

    function test_patternSyntax_data() {
        return [
            { tag: "wildcard is anchored", syntax: SortFilterProxyModel.Wildcard, pattern: "a*", names: ["abc", "a*c"] },
            { tag: "regexp matches anywhere", syntax: SortFilterProxyModel.RegExp, pattern: "a*", names: ["abc", "cab", "a*c", "bca"] },
            { tag: "fixed string is literal", syntax: SortFilterProxyModel.FixedString, pattern: "a*", names: ["a*c"] },
            { tag: "regexp", syntax: SortFilterProxyModel.RegExp, pattern: "^[ab]", names: ["abc", "a*c", "bca"] },
        ]
    }

    function test_patternSyntax(data) {
        const proxy = createProxy({ filterRoleName: "name" })
        proxy.filterPatternSyntax = data.syntax
        proxy.filterPattern = data.pattern
        compare(names(proxy), data.names)
    }

    function test_filterValue() {
        const proxy = createProxy({ filterRoleName: "age" })
        compare(proxy.count, 4)
        spy.target = proxy
        spy.signalName = "filterFinished"
        spy.clear()
        proxy.filterValue = 20
        compare(spy.count, 1)
        compare(names(proxy), ["cab", "a*c"])
    }

    function test_delayedModeCollapsesChangesIntoOneFilterRun() {
        const filter = createTemporaryObject(valueFilterComponent, testCase, { roleName: "group" })
        const proxy = createProxy({ delayed: true, filterRoleName: "age" })
        proxy.filters = [filter]
        wait(0)
        compare(proxy.count, 4)
        spy.target = proxy
        spy.signalName = "filterFinished"
        spy.clear()
        proxy.filterValue = 20
        filter.value = "a"
        filter.inverted = true
        filter.roleName = "name"
        compare(spy.count, 0)
        compare(proxy.count, 4)
        spy.wait()
        wait(0)
        compare(spy.count, 1)
        compare(names(proxy), ["cab", "a*c"])
    }

    function test_undelayedChangesFilterAtOnce() {
        const filter = createTemporaryObject(valueFilterComponent, testCase, { roleName: "group" })
        const proxy = createProxy()
        proxy.filters = [filter]
        spy.target = proxy
        spy.signalName = "filterFinished"
        spy.clear()
        filter.value = "a"
        filter.inverted = true
        compare(spy.count, 2)
        compare(names(proxy), ["abc", "bca"])
    }

    function test_proxyRolesAreNumberedAfterTheSourceRoles() {
        const proxy = createProxy()
        let highest = -1
        for (const name of ["name", "age", "group"])
            highest = Math.max(highest, proxy.roleForName(name))
        const first = createTemporaryObject(expressionRoleComponent, testCase, { name: "first" })
        const second = createTemporaryObject(expressionRoleComponent, testCase, { name: "second" })
        spy.target = proxy
        spy.signalName = "modelReset"
        spy.clear()
        proxy.proxyRoles = [first, second]
        verify(spy.count > 0)
        compare(proxy.roleForName("first"), highest + 1)
        compare(proxy.roleForName("second"), highest + 2)
        first.name = "renamed"
        compare(proxy.roleForName("first"), -1)
        compare(proxy.roleForName("renamed"), highest + 1)
        verify("renamed" in proxy.get(0))
    }

    function test_unknownRoleNames() {
        const proxy = createProxy({ filterRoleName: "nothing", sortRoleName: "nothing" })
        compare(proxy.roleForName("nothing"), -1)
        compare(proxy.get(0, "nothing"), undefined)
        compare(proxy.count, 4)
        compare(proxy.mapFromSource(7), -1)
        compare(proxy.mapToSource(7), -1)
    }

    function test_countFollowsTheSource() {
        const model = createTemporaryQmlObject("import QtQuick; ListModel {}", testCase)
        const proxy = createTemporaryQmlObject("import Daxum; SortFilterProxyModel { sortRoleName: 'name' }", testCase)
        proxy.sourceModel = model
        compare(proxy.count, 0)
        model.append({ name: "b" })
        model.append({ name: "a" })
        compare(proxy.count, 2)
        compare(proxy.roleForName("name") >= 0, true)
        compare(names(proxy), ["a", "b"])
        model.remove(0)
        compare(proxy.count, 1)
        model.clear()
        compare(proxy.count, 0)
    }
}

import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "ProxyRole"

    ListModel {
        id: rows
        ListElement { n: 1; word: "a=b" }
        ListElement { n: 2; word: "xyz" }
        ListElement { n: 3; word: "c=d" }
    }

    Component {
        id: proxyComponent
        SortFilterProxyModel { sourceModel: rows }
    }

    SignalSpy {
        id: resets
        signalName: "modelReset"
    }

    function column(proxy, roleName) {
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row, roleName))
        return result
    }

    function proxyWith(role) {
        const proxy = createTemporaryObject(proxyComponent, testCase)
        proxy.proxyRoles = [createTemporaryQmlObject("import QtQml; import Daxum; " + role, testCase)]
        return proxy
    }

    function test_values_data() {
        return [
            { tag: "join", role: "JoinRole { name: 'r'; roleNames: ['n', 'word'] }", values: ["1 a=b", "2 xyz", "3 c=d"] },
            { tag: "join without separator", role: "JoinRole { name: 'r'; roleNames: ['n', 'word']; separator: '' }",
              values: ["1a=b", "2xyz", "3c=d"] },
            { tag: "join of nothing", role: "JoinRole { name: 'r' }", values: ["", "", ""] },
            { tag: "switch with default role",
              role: "SwitchRole { name: 'r'; defaultRoleName: 'word'; ValueFilter { roleName: 'n'; value: 3; SwitchRole.value: 'three' } }",
              values: ["a=b", "xyz", "three"] },
            { tag: "switch skips disabled filters",
              role: "SwitchRole { name: 'r'; defaultValue: 0; ValueFilter { enabled: false; SwitchRole.value: 'never' } }",
              values: [0, 0, 0] },
            { tag: "filter role", role: "FilterRole { name: 'r'; RangeFilter { roleName: 'n'; minimumValue: 2 } }",
              values: [false, true, true] },
            { tag: "filter role with a disabled filter", role: "FilterRole { name: 'r'; ValueFilter { enabled: false } }",
              values: [true, true, true] },
            { tag: "regexp role", role: "RegExpRole { roleName: 'word'; pattern: '(?<r>\\\\w+)=(\\\\w+)' }",
              values: ["a", undefined, "c"] },
        ]
    }

    function test_values(data) {
        compare(column(proxyWith(data.role), "r"), data.values)
    }

    function test_switchFilterWithoutValueWarnsAndGoesOn() {
        const proxy = proxyWith("SwitchRole { name: 'r'; defaultValue: 'none'; "
                                + "ValueFilter { roleName: 'n'; value: 2 } "
                                + "RangeFilter { roleName: 'n'; minimumValue: 2; SwitchRole.value: 'big' } }")
        ignoreWarning(/No SwitchRole.value provided for this filter/)
        compare(column(proxy, "r"), ["none", "big", "big"])
    }

    function test_switchFollowsItsFilters() {
        const proxy = proxyWith("SwitchRole { name: 'r'; defaultValue: 'small'; "
                                + "RangeFilter { roleName: 'n'; minimumValue: 3; SwitchRole.value: 'big' } }")
        compare(column(proxy, "r"), ["small", "small", "big"])
        const filter = proxy.proxyRoles[0].filters[0]
        filter.minimumValue = 2
        compare(column(proxy, "r"), ["small", "big", "big"])
    }

    function test_regExpRoleNamesFollowThePattern() {
        const proxy = proxyWith("RegExpRole { roleName: 'word'; pattern: '(?<key>\\\\w)=(?<value>\\\\w)' }")
        compare(column(proxy, "key"), ["a", undefined, "c"])
        compare(column(proxy, "value"), ["b", undefined, "d"])
        const keyRole = proxy.roleForName("key")
        resets.target = proxy
        resets.clear()
        proxy.proxyRoles[0].pattern = "(?<value>\\w)=(?<key>\\w)"
        verify(resets.count > 0)
        compare(proxy.roleForName("value"), keyRole)
        compare(column(proxy, "key"), ["b", undefined, "d"])
    }
}

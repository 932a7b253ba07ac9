import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "ExpressionSorter"

    ListModel {
        id: people
        ListElement { name: "ann"; age: 30 }
        ListElement { name: "bob"; age: 20 }
        ListElement { name: "cid"; age: 40 }
    }

    QtObject {
        id: settings
        property bool youngestFirst: true
    }

    SortFilterProxyModel {
        id: byAge
        sourceModel: people
        sorters: ExpressionSorter {
            expression: settings.youngestFirst ? modelLeft.age < modelRight.age : modelLeft.age > modelRight.age
        }
    }

    function names(proxy) {
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row).name)
        return result
    }

    function test_outsidePropertyResorts() {
        compare(names(byAge), ["bob", "ann", "cid"])
        settings.youngestFirst = false
        compare(names(byAge), ["cid", "ann", "bob"])
        settings.youngestFirst = true
    }

    function test_undecidedExpressionsKeepSourceOrder_data() {
        return [
            { tag: "true both ways", expression: "true" },
            { tag: "false both ways", expression: "modelLeft.index === modelRight.index" },
            { tag: "no truth value", expression: "undefined", warning: /Can't convert result to bool/ },
            { tag: "throws", expression: "missing.value", warning: /missing is not defined/ },
        ]
    }

    function test_undecidedExpressionsKeepSourceOrder(data) {
        if (data.warning)
            ignoreWarning(data.warning)
        const proxy = createTemporaryQmlObject(
            "import Daxum; SortFilterProxyModel { sorters: ExpressionSorter { expression: " + data.expression + " } }",
            testCase)
        proxy.sourceModel = people
        compare(names(proxy), ["ann", "bob", "cid"])
    }
}

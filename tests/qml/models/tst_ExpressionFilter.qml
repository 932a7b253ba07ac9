import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "ExpressionFilter"

    ListModel {
        id: people
        ListElement { name: "ann"; age: 30 }
        ListElement { name: "bob"; age: 20 }
        ListElement { name: "cid"; age: 40 }
    }

    QtObject {
        id: settings
        property int minimum: 25
        property var favorites: ["bob"]
    }

    SortFilterProxyModel {
        id: byAge
        sourceModel: people
        filters: ExpressionFilter {
            expression: age >= settings.minimum
        }
    }

    SortFilterProxyModel {
        id: byModelMap
        sourceModel: people
        filters: ExpressionFilter {
            expression: settings.favorites.indexOf(model.name) >= 0 || index === 2
        }
    }

    SignalSpy {
        id: finished
        signalName: "filterFinished"
    }

    function names(proxy) {
        const result = []
        for (let row = 0; row < proxy.count; ++row)
            result.push(proxy.get(row).name)
        return result
    }

    function test_rolesByNameAndOutsideProperties() {
        compare(names(byAge), ["ann", "cid"])
        finished.target = byAge
        finished.clear()
        settings.minimum = 35
        compare(finished.count, 1)
        compare(names(byAge), ["cid"])
        settings.minimum = 25
        compare(names(byAge), ["ann", "cid"])
    }

    function test_modelMapAndSourceIndex() {
        compare(names(byModelMap), ["bob", "cid"])
        settings.favorites = ["ann"]
        compare(names(byModelMap), ["ann", "cid"])
        settings.favorites = ["bob"]
    }

    function test_brokenExpressionsWarnAndKeepEveryRow_data() {
        return [
            { tag: "no truth value", expression: "undefined", warning: /Can't convert result to bool/ },
            { tag: "throws", expression: "missing.property", warning: /missing is not defined/ },
        ]
    }

    function test_brokenExpressionsWarnAndKeepEveryRow(data) {
        for (let row = 0; row < people.count; ++row)
            ignoreWarning(data.warning)
        const proxy = createTemporaryQmlObject(
            "import Daxum; SortFilterProxyModel { filters: ExpressionFilter { expression: " + data.expression + " } }",
            testCase)
        proxy.sourceModel = people
        compare(proxy.count, people.count)
    }
}

import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "ExpressionRole"

    ListModel {
        id: issues
        ListElement { key: "A-1"; size: 3 }
        ListElement { key: "B-2"; size: 1 }
    }

    QtObject {
        id: settings
        property string suffix: "!"
    }

    SortFilterProxyModel {
        id: labelled
        sourceModel: issues
        sortRoleName: "size"
        proxyRoles: [
            ExpressionRole { name: "label"; expression: key + settings.suffix },
            ExpressionRole { name: "sourceRow"; expression: index },
            ExpressionRole { name: "doubled"; expression: model.size * 2 },
            ExpressionRole { name: "itself"; expression: typeof itself },
            ExpressionRole { name: "throws"; expression: missing.value }
        ]
    }

    SignalSpy {
        id: changes
        target: labelled
        signalName: "dataChanged"
    }

    function test_valuesPerRow() {
        ignoreWarning(/missing is not defined/)
        const first = labelled.get(0)
        compare(first.key, "B-2")
        compare(first.label, "B-2!")
        compare(first.doubled, 2)
        // "index" is the source row, not the proxy row.
        compare(first.sourceRow, 1)
    }

    function test_recursionAndErrors() {
        ignoreWarning(/missing is not defined/)
        compare(labelled.get(1, "itself"), "undefined")
        compare(labelled.get(1, "throws"), true)
    }

    function test_outsidePropertyRefreshesTheRole() {
        changes.clear()
        settings.suffix = "?"
        verify(changes.count > 0)
        compare(labelled.get(1, "label"), "A-1?")
        settings.suffix = "!"
    }
}

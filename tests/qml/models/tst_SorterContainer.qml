import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "SorterContainer"

    ListModel {
        id: rows
        ListElement { n: 1 }
        ListElement { n: 3 }
        ListElement { n: 2 }
    }

    SortFilterProxyModel {
        id: target
        sourceModel: rows
    }

    Item {
        id: notAContainer
    }

    QtObject {
        id: attachment
        property QtObject container: null
    }

    RoleSorter {
        id: sorter
        roleName: "n"
        SorterContainer.container: attachment.container
    }

    function kept() {
        const result = []
        for (let row = 0; row < target.count; ++row)
            result.push(target.get(row, "n"))
        return result
    }

    function test_attachedContainer() {
        compare(kept(), [1, 3, 2])
        attachment.container = target
        compare(kept(), [1, 2, 3])
        sorter.sortOrder = Qt.DescendingOrder
        compare(kept(), [3, 2, 1])
        ignoreWarning(/container must inherits from SorterContainer, QQuickItem provided/)
        attachment.container = notAContainer
        compare(kept(), [1, 3, 2])
        attachment.container = target
        attachment.container = null
        compare(kept(), [1, 3, 2])
    }

    function test_destroyedSorterLeavesTheModel() {
        const temporary = createTemporaryQmlObject("import Daxum; RoleSorter { roleName: 'n' }", testCase)
        target.sorters = [temporary]
        compare(kept(), [1, 2, 3])
        temporary.destroy()
        wait(0)
        compare(target.sorters.length, 0)
        compare(kept(), [1, 3, 2])
    }

    function test_attachedToSomethingElse() {
        ignoreWarning(/SorterContainerAttached must be attached to a Sorter/)
        createTemporaryQmlObject("import QtQuick; import Daxum; Item { SorterContainer.container: null }", testCase)
    }
}

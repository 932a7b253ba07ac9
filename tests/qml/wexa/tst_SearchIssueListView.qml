import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The result list: a click chooses the row and reports its key, the chosen row is
// highlighted only in a split view, and the empty view waits for the first answer.
WexaTestCase {
    id: testCase
    name: "SearchIssueListView"

    Component {
        id: listComponent
        SearchIssueListView {
            width: 400
            height: 600
            model: ListModel {}
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function row(key, id) {
        return { id: id, key: key, summaryText: "Summary of " + key, statusName: "", statusColorName: "", img: "" }
    }

    function test_choosing_and_highlight() {
        createModel()
        const list = createTemporaryObject(listComponent, testCase)
        list.model.append(row("DEMO-1", "10001"))
        list.model.append(row("DEMO-2", "10002"))
        list.forceLayout()
        const chosen = createTemporaryObject(spyComponent, testCase, { target: list, signalName: "selectedIssue" })
        compare(list.currentIndex, -1)

        mouseClick(list.itemAtIndex(1))
        compare(list.currentIndex, 1)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], "DEMO-2")
        verify(!list.itemAtIndex(1).active, "no highlight outside a split view")

        list.splitViewActive = true
        verify(list.itemAtIndex(1).active)
        verify(!list.itemAtIndex(0).active)
    }

    function test_empty_view_after_the_first_answer() {
        createModel()
        const list = createTemporaryObject(listComponent, testCase)
        const view = list.emptyView.children[list.emptyView.children.length - 1]
        compare(view.headerText, "No issues found")
        verify(!view.visible, "no placeholder before the first answer")
        list.initiallyLoaded = true
        verify(view.visible)
        list.model.append(row("DEMO-1", "10001"))
        tryVerify(() => !list.emptyView.visible, 5000, "rows hide the placeholder")
    }
}

import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The issue row: a status named exactly "Done" strikes the summary out in the detail
// colour; the status is the badge, none without a status.
WexaTestCase {
    name: "IssueDelegate"

    Component {
        id: listComponent
        ListView {
            width: 400
            height: 600
            model: ListModel {}
            delegate: IssueDelegate {}
        }
    }

    function test_row_data() {
        return [
            { tag: "done", status: "Done", color: "green", struck: true },
            { tag: "lower-case done", status: "done", color: "green", struck: false },
            { tag: "closed", status: "Closed", color: "green", struck: false },
            { tag: "translated", status: "Erledigt", color: "green", struck: false },
            { tag: "in progress", status: "In Progress", color: "yellow", struck: false },
            { tag: "picker row without status", status: "", color: "", struck: false }
        ]
    }

    function test_row(data) {
        createModel()
        const list = createTemporaryObject(listComponent, app.contentItem)
        list.model.append({ id: "10001", key: "DEMO-1", summaryText: "Write the report", statusName: data.status,
                            statusColorName: data.color, img: "" })
        list.forceLayout()
        const row = list.itemAtIndex(0)
        verify(row)
        compare(row.issueId, "10001")
        compare(row.mainText, "Write the report")
        compare(row.detailText, "DEMO-1")
        compare(row.isDone, data.struck)
        compare(row.mainTextFont.strikeout, data.struck)
        verify(Qt.colorEqual(row.mainTextColor, data.struck ? Theme.listItem.detailTextColor : Theme.listItem.textColor))
        compare(row.badgeValue, data.status)
        if (data.status !== "")
            verify(Qt.colorEqual(row.badgeColor, viewHelper.toJiraColor(data.color)))
    }
}

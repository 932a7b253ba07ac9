import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// The worklog row content: the running text of a timer and the badge of each kind.
WexaTestCase {
    id: testCase
    name: "WorklogDelegate"

    Component {
        id: rowComponent
        WorklogDelegate {
            width: 300
            issueId: "10001"
            title: "Write the report"
            description: "<b>DEMO-1</b> at 09:15"
            tracking: true
            started: JiraTime.jiraTimestamp(new Date())
            timeSpent: ""
            imageSrc: ""
        }
    }

    function createRow(properties) {
        createModel()
        return createTemporaryObject(rowComponent, testCase, properties)
    }

    function startedAgo(seconds) {
        return JiraTime.jiraTimestamp(new Date(Date.now() - seconds * 1000))
    }

    function test_runningText_data() {
        return [
            { tag: "a second", started: startedAgo(1.5), text: "1s" },
            { tag: "a minute", started: startedAgo(61), text: "1m" },
            { tag: "an hour", started: startedAgo(3600.5), text: "1h" },
            { tag: "an hour and a minute", started: startedAgo(3660.5), text: "1h 1m" },
            { tag: "in the future", started: JiraTime.jiraTimestamp(new Date(Date.now() + 600000)), text: "0s" },
            { tag: "unreadable", started: "yesterday", text: "0s" }
        ]
    }

    function test_runningText(data) {
        const row = createRow({ started: data.started })
        compare(row.badgeValue, data.text)
        verify(Qt.colorEqual(row.badgeColor, viewHelper.jiraMintie))
    }

    function test_countsEverySecond() {
        const row = createRow({})
        compare(row.badgeValue, "0s")
        tryCompare(row, "badgeValue", "1s", 3000)
        tryCompare(row, "badgeValue", "2s", 3000)
    }

    function test_savedWorklog() {
        const row = createRow({ tracking: false, timeSpent: "1h 30m",
                                                                    started: startedAgo(7200) })
        compare(row.badgeValue, "1h 30m")
        verify(Qt.colorEqual(row.badgeColor, Theme.listItem.badgeBackgroundColor))
        compare(row.mainText, "Write the report")
        compare(row.detailText, "<b>DEMO-1</b> at 09:15")
        // A saved worklog does not follow the seconds timer.
        wait(1200)
        compare(row.badgeValue, "1h 30m")
    }
}

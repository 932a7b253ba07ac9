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

    // The start is taken when the test runs; each text holds for most of a minute.
    function test_runningText_data() {
        return [
            { tag: "a minute", secondsAgo: 61, text: "1m" },
            { tag: "an hour", secondsAgo: 3601, text: "1h" },
            { tag: "an hour and a minute", secondsAgo: 3661, text: "1h 1m" },
            { tag: "in the future", secondsAgo: -600, text: "0s" },
            { tag: "unreadable", started: "yesterday", text: "0s" }
        ]
    }

    function test_runningText(data) {
        const row = createRow({ started: data.started || startedAgo(data.secondsAgo) })
        compare(row.badgeValue, data.text)
        verify(Qt.colorEqual(row.badgeColor, viewHelper.jiraMintie))
    }

    function test_countsEverySecond() {
        const row = createRow({})
        compare(row.badgeValue, "0s")
        tryVerify(() => row.badgeValue !== "0s", 3000)
        verify(/^[1-9]\d?s$/.test(row.badgeValue), row.badgeValue)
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

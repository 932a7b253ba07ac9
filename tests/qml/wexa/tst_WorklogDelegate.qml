import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/components"
import "../../../app/qml/logic/jiratime.mjs" as JiraTime
import "../../../app/qml/logic/modelupdates.mjs" as ModelUpdates

// The worklog row content: the running text of a timer and the badge of each kind,
// and server text shown as text.
WexaTestCase {
    id: testCase
    name: "WorklogDelegate"

    TestHttpServer {
        id: server
    }

    Component {
        id: referenceComponent
        Text {}
    }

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

    // Summary, key and comment of a hostile server, through the data model's row: shown as
    // written, and the picture they name is never fetched.
    function test_serverTextShownAsText() {
        server.respond("/pixel.png", 200, "")
        const picture = "<img src='" + server.url("/pixel.png") + "' width=200 height=200>"
        const issues = { "10001": { id: "10001", key: "K" + picture, fields: { summary: "<font size=7>S</font>" + picture } } }
        const record = { id: "1", issueId: "10001", started: "2024-12-09T08:00:00.000+0100", timeSpent: "1m",
                         timeSpentSeconds: 60, comment: "C" + picture }
        const content = ModelUpdates.worklogRow(record, issues)
        const row = createRow({ tracking: false, title: content.title, description: content.description,
                                timeSpent: content.timeSpent })
        const main = findChild(row, "mainText")
        const detail = findChild(row, "detailText")
        waitForRendering(row)
        wait(500) // a picture named in markup would be asked for by now
        compare(server.requestCount, 0, "nothing is fetched")

        const plain = createTemporaryObject(referenceComponent, testCase, {
            font: main.font, textFormat: Text.PlainText,
            text: content.title, width: main.width, wrapMode: main.wrapMode, maximumLineCount: 2 })
        compare(main.implicitWidth, plain.implicitWidth, "the summary as written")
        compare(main.implicitHeight, plain.implicitHeight)
        const expected = createTemporaryObject(referenceComponent, testCase, {
            font: detail.font, textFormat: Text.StyledText,
            width: detail.width, wrapMode: detail.wrapMode, maximumLineCount: 2,
            text: "<b>K&lt;img src='" + server.url("/pixel.png") + "' width=200 height=200&gt;</b> at 08:00<br>"
                  + "C&lt;img src='" + server.url("/pixel.png") + "' width=200 height=200&gt;" })
        compare(detail.implicitWidth, expected.implicitWidth, "key and comment as written")
        verify(detail.implicitHeight < 200, "no picture in the row")
    }
}

import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The timing page header: today's and this ISO week's totals over every cached
// worklog (not only the 100 listed), the week number, and its two buttons.
WexaTestCase {
    id: testCase
    name: "TimingPageHeader"
    mode: "server"

    Component {
        id: headerComponent
        Item {
            property alias header: header
            width: 400
            height: 300

            TimingPageHeader {
                id: header
            }
        }
    }

    // The headers go before the data model they read.
    property var views: []

    SignalSpy {
        id: clickSpy
    }

    function cleanup() {
        views.forEach(view => view.destroy())
        views = []
    }

    function createHeader() {
        const item = createTemporaryObject(headerComponent, testCase)
        verify(item)
        views.push(item)
        return item.header
    }

    function valueOf(header, name) {
        return findChild(findChild(header, name), "value").text
    }

    function startOfDay(date) {
        return new Date(date.getFullYear(), date.getMonth(), date.getDate())
    }

    // Monday 00:00 of the date's ISO week.
    function startOfWeek(date) {
        const day = startOfDay(date)
        return new Date(day.getFullYear(), day.getMonth(), day.getDate() - (day.getDay() + 6) % 7)
    }

    function isoWeekNumber(date) {
        const thursday = startOfWeek(date)
        thursday.setDate(thursday.getDate() + 3)
        const januaryFourth = new Date(thursday.getFullYear(), 0, 4)
        return 1 + Math.round((startOfWeek(thursday) - startOfWeek(januaryFourth)) / (7 * 86400000))
    }

    function test_nothingLogged() {
        createModel()
        const header = createHeader()
        compare(valueOf(header, "todayTotal"), "0s")
        compare(valueOf(header, "weekTotal"), "0s")
        compare(valueOf(header, "weekNumber"), "W" + isoWeekNumber(new Date()))
        compare(header.width, 800)
        compare(header.height, header.openedHeight)
    }

    function test_totalsCountEveryCachedWorklog() {
        const now = Date.now()
        const today = startOfDay(new Date()).getTime()
        const many = []
        // Started today also just after midnight, when ten minutes ago was yesterday.
        for (let i = 0; i < 110; ++i)
            many.push({ issue: "DEMO-3", author: "anna", started: Math.max(today + i * 1000, now - 10 * 60000 - i * 1000),
                        timeSpentSeconds: 60, updated: now - hour })
        // Last week's work counts in neither total.
        many.push({ issue: "DEMO-3", author: "anna", started: now - 8 * 24 * hour, timeSpentSeconds: 7200,
                    updated: now - hour })
        seed({ worklogs: many })
        const ours = baseData().worklogs.filter(worklog => worklog.author === "anna").concat(many)
        const week = startOfWeek(new Date()).getTime()
        const sum = from => ours.filter(worklog => worklog.started >= from)
                                .reduce((total, worklog) => total + worklog.timeSpentSeconds, 0)
        createModel()
        signIn()
        const header = createHeader()
        tryCompare(model.worklogs, "count", 100, 15000)
        tryCompare(findChild(findChild(header, "todayTotal"), "value"), "text", viewHelper.formatTime(sum(today)))
        compare(valueOf(header, "weekTotal"), viewHelper.formatTime(sum(week)))
        verify(sum(today) > 100 * 60, "more than the listed rows hold")

        // A running timer adds nothing until it is saved.
        const todayText = valueOf(header, "todayTotal")
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        tryCompare(model.worklogs.get(0), "tracking", true)
        compare(valueOf(header, "todayTotal"), todayText)
        compare(valueOf(header, "weekTotal"), viewHelper.formatTime(sum(week)))
    }

    // A long total stays on one line, and the columns do not overlap.
    function test_totalsOnOneLine_data() {
        return [
            { tag: "short", today: "0s", week: "45m" },
            { tag: "hours and minutes", today: "7h 30m", week: "22h 15m" },
            { tag: "many hours", today: "23h 59m", week: "167h 59m" },
        ]
    }

    function test_totalsOnOneLine(data) {
        createModel()
        const header = createHeader()
        const today = findChild(header, "todayTotal")
        const week = findChild(header, "weekTotal")
        const number = findChild(header, "weekNumber")
        today.value = data.today
        week.value = data.week
        for (const total of [today, week, number]) {
            const value = findChild(total, "value")
            tryCompare(value, "lineCount", 1)
            verify(value.width >= value.implicitWidth, total.objectName + " shows its whole value")
            verify(total.width >= dp(48))
        }
        verify(today.x + today.width < week.x)
        verify(week.x + week.width < number.x)
    }

    function test_buttons_data() {
        return [
            { tag: "profile", item: "profileArea", signal: "profileClicked" },
            { tag: "start", item: "startButton", signal: "startClicked" }
        ]
    }

    function test_buttons(data) {
        createModel()
        const header = createHeader()
        clickSpy.target = header
        clickSpy.signalName = data.signal
        clickSpy.clear()
        mouseClick(findChild(header, data.item))
        compare(clickSpy.count, 1)
    }

    function test_hideAndShow() {
        createModel()
        const header = createHeader()
        verify(header.opened)
        header.hide()
        tryVerify(() => !header.opened)
        tryCompare(header, "height", header.closedHeight)
        header.show()
        tryVerify(() => header.opened && !header.animating)
        tryCompare(header, "height", header.openedHeight)
    }
}

import QtQuick
import QtTest
import "../../../app/qml/logic/jiratime.mjs" as JiraTime
import "../../../app/qml/logic/modelupdates.mjs" as ModelUpdates
import "../../../app/qml/logic/worklogrows.mjs" as WorklogRows

// The worklog rows kept record by record: with 50,000 cached worklogs and a run of
// changes, every row, workday total and week total equals a full refresh of the same
// records (Europe/Berlin: days of the clock changes, year ends and week 53).
TestCase {
    name: "WorklogRows"

    readonly property var dayNames: ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
    readonly property var issues: ({ "7": { id: "7", key: "DEMO-7", fields: { summary: "Report" } } })
    property var records: null
    property var rows: null
    // A full refresh of the records as they are after the changes.
    property var full: null
    property int seed: 1

    function random() {
        seed = (seed * 16807) % 2147483647
        return seed / 2147483647
    }

    // Local midnight of a day, plus minutes.
    function localTime(year, month, day, minutes) {
        return new Date(year, month - 1, day, 0, minutes).getTime()
    }

    // Worklogs every 17 minutes from mid-December 2019 on (50,000 reach into 2021),
    // and some on the days of the table, from just after midnight to just before.
    function worklog(id, time) {
        return { id: String(id), issueId: "7", started: JiraTime.jiraTimestamp(new Date(time)), timeSpent: "",
                 timeSpentSeconds: 60 + Math.floor(random() * 7200), tracking: false, comment: "" }
    }

    function initTestCase() {
        records = {}
        const first = localTime(2019, 12, 15, 0)
        for (let i = 0; i < 50000; ++i)
            records[String(100000 + i)] = worklog(100000 + i, first + i * 17 * 60000)
        const initial = ModelUpdates.syncModel({ data: records, issues: issues, dayNames: dayNames })
        rows = new WorklogRows.WorklogRows(initial.model, initial.dailyTotals, dayNames)
        // Changes as actions and synchronisations make them: new worklogs on the days of
        // the table at both ends of the day, changed and deleted ones anywhere.
        let next = 900000
        for (const day of changedDays()) {
            for (const minutes of [0, 1, 119, 120, 179, 180, 1438, 1439]) {
                const record = worklog(next++, localTime(day[0], day[1], day[2], minutes))
                records[record.id] = record
                rows.put(record, issues, "")
            }
        }
        for (let change = 0; change < 1000; ++change) {
            const id = String(100000 + Math.floor(random() * 50000))
            if (random() < 0.4) {
                delete records[id]
                rows.remove(id)
            } else {
                const moved = worklog(id, first + Math.floor(random() * 50000 * 17) * 60000)
                records[id] = moved
                rows.put(moved, issues, "")
            }
        }
        full = ModelUpdates.syncModel({ data: records, issues: issues, dayNames: dayNames })
    }

    function changedDays() {
        return [[2020, 3, 29], [2020, 10, 25], [2020, 12, 31], [2021, 1, 1], [2020, 1, 1], [2019, 12, 31]]
    }

    function test_totalsEqualAFullRefresh_data() {
        return [
            { tag: "spring clock change", day: [2020, 3, 29] },
            { tag: "autumn clock change", day: [2020, 10, 25] },
            { tag: "New Year's Eve, week 53", day: [2020, 12, 31] },
            { tag: "New Year's Day, still week 53", day: [2021, 1, 1] },
            { tag: "New Year's Day, week 1", day: [2020, 1, 1] },
            { tag: "New Year's Eve, week 1 of the next year", day: [2019, 12, 31] },
            { tag: "an ordinary day", day: [2020, 6, 17] }
        ]
    }

    function test_totalsEqualAFullRefresh(data) {
        const date = new Date(data.day[0], data.day[1] - 1, data.day[2], 12)
        const label = ModelUpdates.workdayLabel(date, dayNames)
        verify(full.dailyTotals[label] > 0, "worklogs on " + label)
        compare(rows.dayTotals[label], full.dailyTotals[label], label)
        const week = JiraTime.isoWeek(date)
        let weekTotal = 0
        for (const row of full.model) {
            const rowWeek = JiraTime.isoWeek(JiraTime.parseJiraDate(row.started))
            if (rowWeek.year === week.year && rowWeek.week === week.week)
                weekTotal += row.timeSpentSeconds
        }
        compare(rows.weekTotals[WorklogRows.weekKey(date)], weekTotal, "week " + week.week + " of " + week.year)
    }

    // Rows that start at the same time may come in either order.
    function test_everyRowAndTotalEqualsAFullRefresh() {
        compare(rows.rows.length, full.model.length)
        const byId = {}
        for (const row of full.model)
            byId[row.id] = JSON.stringify(row)
        for (let i = 0; i < rows.rows.length; ++i) {
            const row = rows.rows[i]
            if (row.started !== full.model[i].started || JSON.stringify(row) !== byId[row.id])
                fail("row " + i + ": " + JSON.stringify(row) + " where a full refresh has " + JSON.stringify(full.model[i]))
        }
        compare(Object.keys(rows.dayTotals).length, Object.keys(full.dailyTotals).length)
        for (const label in full.dailyTotals)
            compare(rows.dayTotals[label], full.dailyTotals[label], label)
    }

    function test_rowsOfAnIssue() {
        const few = new WorklogRows.WorklogRows([], {}, dayNames)
        few.put(worklog("1", localTime(2024, 5, 6, 60)), {}, "")
        few.put(Object.assign(worklog("2", localTime(2024, 5, 6, 90)), { issueId: "8" }), {}, "")
        few.put(worklog("3", localTime(2024, 5, 7, 60)), issues, "%1 at %2")
        compare(few.idsOfIssue("7").sort(), ["1", "3"])
        compare(few.rows.map(row => row.id), ["3", "2", "1"])
        compare(few.rows[0].title, "Report")
        compare(few.rows[2].title, "")
        // The row is put again with the issue it now has.
        few.put(worklog("1", localTime(2024, 5, 6, 60)), issues, "%1 at %2")
        compare(few.rows[2].title, "Report")
        compare(few.rows[2].description, "DEMO-7 at 01:00")
        few.remove("2")
        few.remove("2")
        compare(few.idsOfIssue("8"), [])
        compare(Object.keys(few.dayTotals).length, 2)
    }
}

import QtQuick
import QtTest
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// Jira's times: ISO weeks, the timestamps sent to Jira and the dates read from it, and
// the waits Jira asks for as the screens show them.
TestCase {
    name: "JiraTime"

    function test_isoWeek_data() {
        return [
            { date: new Date(2024, 11, 30), year: 2025, week: 1 },
            { date: new Date(2025, 0, 5), year: 2025, week: 1 },
            { date: new Date(2021, 0, 1), year: 2020, week: 53 },
            { date: new Date(2020, 11, 28), year: 2020, week: 53 },
            { date: new Date(2024, 5, 15), year: 2024, week: 24 }
        ]
    }

    function test_isoWeek(data) {
        const week = JiraTime.isoWeek(data.date)
        compare(week.year, data.year)
        compare(week.week, data.week)
    }

    function test_jiraTimes() {
        compare(JiraTime.jiraTimestamp(new Date(Date.UTC(2024, 11, 9, 7, 5, 3, 9))), "2024-12-09T07:05:03.009+0000")
        compare(JiraTime.parseJiraDate("2024-12-09T08:00:00.000+0100").getTime(), Date.UTC(2024, 11, 9, 7))
    }

    function test_waitText_data() {
        return [
            { tag: "minutes", seconds: 65, text: "1:05" },
            { tag: "under a minute", seconds: 59, text: "0:59" },
            { tag: "just under an hour", seconds: 3599, text: "59:59" },
            { tag: "an hour", seconds: 3600, text: "1:00:00" },
            { tag: "a part of a second past the hour", seconds: 3600.2, text: "1:00:01" },
            { tag: "hours", seconds: 3 * 3600 + 5 * 60 + 7, text: "3:05:07" },
            { tag: "a day less 3 s", seconds: 86397, text: "23:59:57" },
            { tag: "none left", seconds: 0, text: "0:00" },
            { tag: "negative", seconds: -2147483648, text: "0:00" },
            { tag: "no number", seconds: NaN, text: "0:00" }
        ]
    }

    function test_waitText(data) {
        compare(JiraTime.waitText(data.seconds), data.text)
    }
}

import QtQuick
import QtTest
import "../../../app/qml/logic/worklogtime.mjs" as WorklogTime

// The worklog editor's texts: time spent typed freely, the start typed as time and
// date, the start sent to Jira and the linked start (run in Europe/Berlin).
TestCase {
    name: "WorklogTime"

    function test_timeSpent_data() {
        return [
            { tag: "1h 30m", text: "1h 30m", seconds: 5400 },
            { tag: "90m", text: "90m", seconds: 5400 },
            { tag: "words", text: "1 hour 30 minutes", seconds: 5400 },
            { tag: "upper case", text: "1H30M", seconds: 5400 },
            { tag: "blanks before units", text: "1 h 30 m", seconds: 5400 },
            { tag: "plural words", text: "2 hours 15 minutes", seconds: 8100 },
            { tag: "seconds", text: "10h5m23s", seconds: 36323 },
            { tag: "days", text: "2 days", seconds: 172800 },
            { tag: "more than a day of hours", text: "25h", seconds: 90000 },
            { tag: "no unit", text: "45", seconds: 0 },
            { tag: "clock form", text: "1:30", seconds: 0 },
            { tag: "weeks are no unit", text: "1w", seconds: 0 },
            { tag: "zero", text: "0s", seconds: 0 },
            { tag: "empty", text: "", seconds: 0 },
            { tag: "decimal point", text: "1.5h", seconds: 5400 },
            { tag: "decimal comma", text: "1,5h", seconds: 5400 },
            { tag: "fraction alone", text: ".25h", seconds: 900 },
            { tag: "decimal minutes", text: "1h 2.5m", seconds: 3750 },
            { tag: "decimal days", text: "1.5 days", seconds: 129600 },
            { tag: "negative decimal", text: "-1.5h", seconds: -5400 },
            { tag: "decimal point without fraction", text: "2.h", seconds: 7200 },
            { tag: "part of a second", text: "0.001h", seconds: NaN },
            { tag: "decimal seconds", text: "1.5s", seconds: NaN },
            { tag: "long fraction", text: "1.000000001h", seconds: NaN },
            { tag: "two decimal marks", text: "1.5.3h", seconds: NaN },
            { tag: "beyond Jira", text: "999999h", seconds: 3599996400 },
            { tag: "number after the last unit", text: "1h30", seconds: 3600 },
            { tag: "last hours win", text: "1h 2h", seconds: 7200 },
            { tag: "last days win", text: "1 day 2 days", seconds: 172800 },
            { tag: "negative minutes", text: "2h -30m", seconds: 5400 },
            { tag: "negative", text: "-1h", seconds: -3600 },
            { tag: "only the first blank goes", text: "1 0 0h", seconds: 36000 },
            { tag: "mins", text: "5 mins", seconds: 300 },
            { tag: "Hrs", text: "3 Hrs", seconds: 10800 },
            { tag: "secs ends on an empty s", text: "30 secs", seconds: 0 },
            { tag: "German Std", text: "1 Std", seconds: 1 }
        ]
    }

    function test_timeSpent(data) {
        compare(WorklogTime.timeSpentSeconds(data.text), data.seconds)
    }

    // A 32-bit signed number of seconds, a start from 1970 on.
    function test_jiraLimits_data() {
        return [
            { tag: "one minute", seconds: 60, inRange: true },
            { tag: "negative", seconds: -3600, inRange: true },
            { tag: "largest", seconds: 2147483647, inRange: true },
            { tag: "one second more", seconds: 2147483648, inRange: false },
            { tag: "unreadable", seconds: NaN, inRange: false },
            { tag: "infinite", seconds: Infinity, inRange: false }
        ]
    }

    function test_jiraLimits(data) {
        compare(WorklogTime.inJiraRange(data.seconds), data.inRange)
    }

    function test_jiraStart() {
        verify(WorklogTime.isJiraStart(new Date(Date.UTC(1970, 0, 1))))
        verify(!WorklogTime.isJiraStart(new Date(Date.UTC(1969, 11, 31, 23, 59))))
    }

    // No longer than Jira can keep, nor than since 1970.
    function test_longestTimeSpent_data() {
        const now = new Date()
        return [
            { tag: "a day after 1970", now: new Date(86400000), longest: 86400 },
            { tag: "now", now: now, longest: Math.floor(now.getTime() / 1000) },
            { tag: "after 2038", now: new Date(Date.UTC(2040, 0, 1)), longest: 2147483647 }
        ]
    }

    function test_longestTimeSpent(data) {
        compare(WorklogTime.longestTimeSpent(data.now), data.longest)
    }

    function test_leadingZero_data() {
        return [
            { tag: "one-digit hour", text: "9:05", result: "09:05" },
            { tag: "two-digit hour", text: "19:05", result: "19:05" },
            { tag: "no colon, three digits", text: "905", result: "905" },
            { tag: "no colon, two digits", text: "95", result: "095" },
            { tag: "point", text: "9.05", result: "9.05" }
        ]
    }

    function test_leadingZero(data) {
        compare(WorklogTime.withLeadingZero(data.text), data.result)
    }

    function test_start_data() {
        return [
            { tag: "winter", time: "09:15", date: "05.03.2024", started: "2024-03-05T08:15:00.000+0000" },
            { tag: "summer", time: "09:15", date: "05.07.2024", started: "2024-07-05T07:15:00.000+0000" },
            { tag: "previous UTC day", time: "00:30", date: "01.01.2025", started: "2024-12-31T23:30:00.000+0000" },
            { tag: "hour without zero", time: "9:15", date: "05.03.2024", started: null },
            { tag: "no colon", time: "905", date: "05.03.2024", started: null },
            { tag: "point", time: "09.05", date: "05.03.2024", started: null },
            { tag: "hour 24", time: "24:00", date: "05.03.2024", started: null },
            { tag: "31 February", time: "09:15", date: "31.02.2024", started: null },
            { tag: "short year", time: "09:15", date: "05.03.24", started: null },
            { tag: "trailing text", time: "09:15", date: "05.03.2024 x", started: null }
        ]
    }

    function test_start(data) {
        if (new Date(2024, 2, 5).getTimezoneOffset() !== -60)
            skip("the texts sent are those of Europe/Berlin")
        const start = WorklogTime.parseStart(data.time, data.date)
        compare(start ? WorklogTime.startedText(start) : null, data.started)
    }

    function test_startedTextDropsSecondsAndMilliseconds() {
        if (new Date(2024, 2, 5).getTimezoneOffset() !== -60)
            skip("the texts sent are those of Europe/Berlin")
        compare(WorklogTime.startedText(new Date(2024, 2, 5, 9, 15, 42, 123)), "2024-03-05T08:15:00.000+0000")
    }

    // Also west of UTC, where midnight UTC is the evening before.
    function test_calendarDayOfANativeDate() {
        compare(WorklogTime.dateText(WorklogTime.calendarDay(new Date(Date.UTC(2024, 2, 7)))), "07.03.2024")
    }

    function test_textsOfAStart() {
        const start = new Date(2024, 2, 5, 9, 5)
        compare(WorklogTime.dateText(start), "05.03.2024")
        compare(WorklogTime.timeText(start), "09:05")
    }

    // Counted from the anchor every time; the end stays where it is.
    function test_linkedStart_data() {
        const tenOClock = new Date(2024, 2, 5, 10, 0)
        return [
            { tag: "1h 30m", anchor: tenOClock, anchorSeconds: 3600, seconds: 5400, start: new Date(2024, 2, 5, 9, 30) },
            { tag: "2h", anchor: tenOClock, anchorSeconds: 3600, seconds: 7200, start: new Date(2024, 2, 5, 9, 0) },
            { tag: "nothing", anchor: tenOClock, anchorSeconds: 3600, seconds: 0, start: new Date(2024, 2, 5, 11, 0) },
            { tag: "across midnight", anchor: new Date(2024, 2, 5, 0, 30), anchorSeconds: 1800, seconds: 7200,
              start: new Date(2024, 2, 4, 23, 0) }
        ]
    }

    function test_linkedStart(data) {
        compare(WorklogTime.linkedStart(data.anchor, data.anchorSeconds, data.seconds).getTime(), data.start.getTime())
    }
}

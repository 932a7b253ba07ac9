import QtQuick
import QtTest
import Daxum
import "../fixture"

// The date picker in the local time zone (this test also runs in New York and
// Sydney): day clamping of the year and month columns, the 12-hour columns, the
// count-down columns, day counts and moves across daylight-saving changes, the
// minute step, the copied Date and the rebuilds after changes from outside.
AppTestCase {
    id: testCase
    name: "DatePicker"

    Component {
        id: pickerComponent
        DatePicker {
            width: 400
        }
    }

    function createPicker(properties) {
        const picker = createTemporaryObject(pickerComponent, testCase, properties)
        tryVerify(() => picker.children[0].visible, 5000, "the columns are built")
        return picker
    }

    function column(picker, key) {
        for (const child of Array.prototype.slice.call(picker.children[0].children)) {
            if (child.tumblerKey === key)
                return child
        }
        return null
    }

    function keys(picker) {
        return Array.prototype.slice.call(picker.children[0].children)
            .map(child => child.tumblerKey)
    }

    function localText(date) {
        return date.getFullYear() + "-" + (date.getMonth() + 1) + "-" + date.getDate() + " "
            + date.getHours() + ":" + date.getMinutes()
    }

    function test_columnsPerMode_data() {
        return [
            { tag: "date and time", mode: 1, combined: true, keys: ["date", "hour", "minute"] },
            { tag: "date", mode: 2, combined: false, keys: ["year", "month", "day"] },
            { tag: "date, day first", mode: 2, combined: false, format: "dd.MM.yyyy", keys: ["day", "month", "year"] },
            { tag: "time, 12 hours", mode: 3, combined: false, twelve: true, keys: ["hour", "minute", "amPm"] },
            { tag: "count-down", mode: 4, combined: false, keys: ["hour", "label1", "minute", "label2"] },
        ]
    }

    function test_columnsPerMode(data) {
        const properties = { datePickerMode: data.mode, useCombinedDate: data.combined }
        if (data.format)
            properties.dateFormat = data.format
        if (data.twelve)
            properties.use24HourFormat = false
        const picker = createPicker(properties)
        compare(keys(picker), data.keys)
    }

    function test_dateTimeModeAlwaysHas24Hours() {
        const picker = createPicker({ timeFormat: "h:mm AP" })
        verify(picker.use24HourFormat)
        compare(column(picker, "hour").count, 24)
        compare(column(picker, "hour").formatDelegateText(7, 7), "07")
    }

    function test_dayClamping_data() {
        return [
            { tag: "leap day to 2023", date: [2024, 1, 29], key: "year", to: 2023, expected: "2023-2-28 10:30", days: 28 },
            { tag: "31 January to February", date: [2023, 0, 31], key: "month", to: 1, expected: "2023-2-28 10:30", days: 28 },
            { tag: "28 February to March", date: [2023, 1, 28], key: "month", to: 2, expected: "2023-3-28 10:30", days: 31 },
        ]
    }

    function test_dayClamping(data) {
        const picker = createPicker({
            datePickerMode: 2,
            useCombinedDate: false,
            selectedDate: new Date(data.date[0], data.date[1], data.date[2], 10, 30)
        })
        const target = column(picker, data.key)
        target.currentIndex = data.key === "year" ? data.to - picker.startDate.getFullYear() : data.to
        compare(localText(picker.selectedDate), data.expected)
        compare(column(picker, "day").model.count, data.days)
    }

    function test_twelveHourColumns_data() {
        return [
            { tag: "00:30 shows 12 AM", time: [0, 30], hourIndex: 11, amPm: 0 },
            { tag: "12:15 shows 12 PM", time: [12, 15], hourIndex: 11, amPm: 1 },
            { tag: "12 while AM is hour 0", time: [5, 0], key: "hour", to: 11, hours: 0 },
            { tag: "1 while PM is 13", time: [15, 0], key: "hour", to: 0, hours: 13 },
            { tag: "AM at 13:00 is 01:00", time: [13, 0], key: "amPm", to: 0, hours: 1 },
            { tag: "PM at 01:00 is 13:00", time: [1, 0], key: "amPm", to: 1, hours: 13 },
        ]
    }

    function test_twelveHourColumns(data) {
        const picker = createPicker({
            datePickerMode: 3,
            use24HourFormat: false,
            selectedDate: new Date(2024, 5, 1, data.time[0], data.time[1])
        })
        if (data.key === undefined) {
            compare(column(picker, "hour").currentIndex, data.hourIndex)
            compare(column(picker, "amPm").currentIndex, data.amPm)
            return
        }
        column(picker, data.key).currentIndex = data.to
        compare(picker.selectedDate.getHours(), data.hours)
    }

    function test_countDownColumns_data() {
        return [
            { tag: "default", max: 4500, interval: 1, hours: 75, minutes: 60, text: "59" },
            { tag: "90 minutes", max: 90, interval: 1, hours: 2, minutes: 60, text: "59" },
            { tag: "5-minute steps", max: 4500, interval: 5, hours: 75, minutes: 12, text: "55" },
        ]
    }

    function test_countDownColumns(data) {
        const picker = createPicker({ datePickerMode: 4, maxCountDownDuration: data.max, minuteInterval: data.interval,
                                      countDownDuration: 61 })
        const hours = column(picker, "hour")
        const minutes = column(picker, "minute")
        compare(hours.count, data.hours)
        compare(minutes.count, data.minutes)
        compare(String(minutes.formatDelegateText(minutes.count - 1, minutes.count - 1)), data.text)
        compare(column(picker, "label1").text, "h")
        hours.currentIndex = data.hours - 1
        minutes.currentIndex = data.minutes - 1
        compare(picker.countDownDuration, (data.hours - 1) * 60 + 60 - data.interval)
    }

    // Each pair lies on both sides of a daylight-saving change in one of the zones the
    // test runs in: Europe (31 March, 27 October), New York (10 March, 3 November) and
    // Sydney (7 April, 6 October 2024).
    function test_dateColumnKeepsTheLocalTime_data() {
        return [
            { tag: "Europe spring", date: [2024, 2, 30] },
            { tag: "Europe autumn", date: [2024, 9, 26] },
            { tag: "New York spring", date: [2024, 2, 9] },
            { tag: "New York autumn", date: [2024, 10, 2] },
            { tag: "Sydney autumn", date: [2024, 3, 6] },
            { tag: "Sydney spring", date: [2024, 9, 5] },
        ]
    }

    function test_dateColumnKeepsTheLocalTime(data) {
        const start = new Date(data.date[0], data.date[1], data.date[2], 0, 15)
        const picker = createPicker({ selectedDate: start })
        const dates = column(picker, "date")
        const index = dates.currentIndex
        dates.currentIndex = index + 1
        const next = new Date(data.date[0], data.date[1], data.date[2] + 1, 0, 15)
        compare(localText(picker.selectedDate), localText(next))
        dates.currentIndex = index
        compare(localText(picker.selectedDate), localText(start))
        compare(new Date(dates.model[index + 1]).getDate(), next.getDate(), "each entry names its own day")
    }

    function test_dayCounts_data() {
        return [
            { tag: "first day", date: [2024, 0, 1, 0, 0], index: 0 },
            { tag: "after the spring changes", date: [2024, 3, 10, 0, 5], index: 100 },
            { tag: "after the autumn changes, late", date: [2024, 10, 10, 23, 55], index: 314 },
            { tag: "last day", date: [2024, 11, 31, 23, 59], index: 365 },
        ]
    }

    function test_dayCounts(data) {
        const picker = createPicker({
            startDate: new Date(2024, 0, 1),
            endDate: new Date(2024, 11, 31),
            selectedDate: new Date(data.date[0], data.date[1], data.date[2], data.date[3], data.date[4])
        })
        const dates = column(picker, "date")
        compare(dates.count, 366)
        compare(dates.currentIndex, data.index)
    }

    function test_defaultRangeInLocalYears() {
        const picker = createPicker({ datePickerMode: 2, useCombinedDate: false })
        const years = column(picker, "year")
        const firstYear = new Date(0).getTimezoneOffset() > 0 ? 1969 : 1970
        compare(years.formatDelegateText(0, 0), firstYear)
        compare(years.formatDelegateText(years.count - 1, years.count - 1),
                new Date(String(new Date().getFullYear() + 20)).getFullYear())
    }

    function test_minuteStep_data() {
        return [
            { tag: "5 at 10:07", interval: 5, minute: 7, entries: 12, index: 1, text: "05", stored: 5 },
            { tag: "7", interval: 7, minute: 59, entries: 9, index: 8, text: "56", stored: 56 },
            { tag: "0 counts as 1", interval: 0, minute: 7, entries: 60, index: 7, text: "07", stored: 7 },
            { tag: "above 60 counts as 60", interval: 90, minute: 7, entries: 1, index: 0, text: "00", stored: 0 },
        ]
    }

    function test_minuteStep(data) {
        const picker = createPicker({ minuteInterval: data.interval, selectedDate: new Date(2024, 5, 1, 10, data.minute) })
        const minutes = column(picker, "minute")
        compare(minutes.count, data.entries)
        compare(minutes.currentIndex, data.index)
        compare(minutes.formatDelegateText(minutes.currentIndex, minutes.currentIndex), data.text)
        compare(picker.selectedDate.getMinutes(), data.stored, "the stored minute is the one shown")
    }

    function test_assignedDateIsCopied() {
        const given = new Date(2024, 5, 1, 10, 30, 12, 345)
        const picker = createPicker({ selectedDate: given })
        column(picker, "hour").currentIndex = 14
        compare(given.getHours(), 10, "the caller's Date is never changed")
        compare(picker.selectedDate.getHours(), 14)
        compare(picker.selectedDate.getSeconds(), 12)
        compare(picker.selectedDate.getMilliseconds(), 345)
    }

    function test_outsideChangesRebuildOnce() {
        const picker = createPicker({ selectedDate: new Date(2024, 5, 1, 10, 30) })
        const built = new Set()
        const countColumns = () => {
            for (const child of Array.prototype.slice.call(picker.children[0].children))
                built.add(child)
        }
        countColumns()
        compare(built.size, 3)
        picker.children[0].childrenChanged.connect(countColumns)
        picker.selectedDate = new Date(2024, 5, 2, 11, 0)
        picker.selectedDate = new Date(2024, 5, 3, 12, 0)
        tryVerify(() => built.size === 6 && column(picker, "hour") && column(picker, "hour").currentIndex === 12)
        wait(300)
        compare(built.size, 6, "one rebuild for two changes")
        picker.children[0].childrenChanged.disconnect(countColumns)
        compare(localText(picker.selectedDate), "2024-6-3 12:0")
    }

    function test_scrollToDateAndSetDate() {
        const picker = createPicker({ selectedDate: new Date(2024, 5, 1, 10, 30) })
        const hours = column(picker, "hour")
        picker.scrollToDate(new Date(2024, 5, 1, 16, 45))
        verify(column(picker, "hour") === hours, "no rebuild")
        compare(hours.currentIndex, 16)
        compare(column(picker, "minute").currentIndex, 45)
        compare(localText(picker.selectedDate), "2024-6-1 16:45")

        picker.setDate(new Date(2024, 5, 2, 8, 5))
        verify(column(picker, "hour") !== hours, "rebuilt at once")
        compare(column(picker, "hour").currentIndex, 8)
    }
}

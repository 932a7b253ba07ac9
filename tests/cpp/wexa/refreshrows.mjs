// The rows and workday totals of a full refresh as the data model's script makes them
// one worklog at a time (worklogRow): what the worklog store's refresh must give.
import { worklogRow } from "../../../app/qml/logic/modelupdates.mjs"
import { isObject } from "../../../app/qml/logic/shapes.mjs"

const englishDays = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]

// "dddd dd.MM." with the day names given.
function workdayLabel(date, dayNames) {
    const names = Array.isArray(dayNames) && dayNames.length === 7 ? dayNames : englishDays
    const day = String(date.getDate()).padStart(2, "0")
    const month = String(date.getMonth() + 1).padStart(2, "0")
    return names[date.getDay()] + " " + day + "." + month + "."
}

// message: {data: records by id, issues: the issue cache by id, keyAtTime, dayNames}.
// Returns {model: the rows, newest first; dailyTotals: seconds by workday label;
// times: each row's start in milliseconds}.
export function refreshRows(message) {
    const records = isObject(message.data) ? message.data : {}
    const rows = []
    for (const id in records) {
        if (isObject(records[id]))
            rows.push(worklogRow(records[id], message.issues, message.keyAtTime))
    }
    rows.sort((a, b) => b._time - a._time)
    const totals = {}
    const times = []
    for (const row of rows) {
        const label = workdayLabel(new Date(row._time), message.dayNames)
        totals[label] = (totals[label] || 0) + row.timeSpentSeconds
        times.push(row._time)
        delete row._time
    }
    return { model: rows, dailyTotals: totals, times: times }
}

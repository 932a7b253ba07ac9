// Values read back from the local store, checked before the lists use them: a store
// left damaged (a crash while writing, an older version, a hand edit) must not stop
// the application. What cannot be used is left out and counted.
import { parseJiraDate } from "jiratime.mjs"
import { isId, isObject, recordsByKey } from "shapes.mjs"

function hasReadableStart(record) {
    return isFinite(parseJiraDate(record.started).getTime())
}

// A stored date (ISO 8601 text, milliseconds or a date), or null when it names none.
export function storedDate(value) {
    if (typeof value !== "string" && typeof value !== "number" && !(value instanceof Date))
        return null
    const date = new Date(value)
    return isFinite(date.getTime()) ? date : null
}

// The usable records of a stored object of records by id: {records, dropped}. An
// absent value gives no records and drops nothing; a value that is no such object
// counts as one dropped value.
export function storedRecords(value, usable) {
    const records = recordsByKey()
    if (value === undefined || value === null)
        return { records: records, dropped: 0 }
    if (!isObject(value))
        return { records: records, dropped: 1 }
    let dropped = 0
    for (const id in value) {
        if (usable(value[id], id))
            records[id] = value[id]
        else
            dropped += 1
    }
    return { records: records, dropped: dropped }
}

// The usable ids of a stored list of ids, as texts: {ids, dropped}.
export function storedIds(value) {
    if (value === undefined || value === null)
        return { ids: [], dropped: 0 }
    if (!Array.isArray(value))
        return { ids: [], dropped: 1 }
    const ids = value.filter(isId).map(String)
    return { ids: ids, dropped: value.length - ids.length }
}

// A running timer under its own id, on an issue, with a start that can be read.
export function isRunningTimer(record, id) {
    return isObject(record) && record.id === id && isId(record.issueId) && hasReadableStart(record)
}

// A worklog under its own id, on an issue, with a start that can be read.
export function isWorklog(record, id) {
    return isObject(record) && isId(record.id) && String(record.id) === id && isId(record.issueId)
           && hasReadableStart(record)
}

// An issue under its own id, with a key and fields.
export function isIssue(record, id) {
    return isObject(record) && isId(record.id) && String(record.id) === id && typeof record.key === "string"
           && isObject(record.fields)
}

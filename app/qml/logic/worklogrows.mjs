// The rows of the worklog list, newest first, with the totals by workday and by ISO
// week, kept up to date record by record: a change costs a binary search and one
// splice of the row array, never a rebuild of every row.
import { isoWeek, parseJiraDate } from "jiratime.mjs"
import { workdayLabel, worklogRow } from "modelupdates.mjs"

// The key of a date's ISO week in the week totals.
export function weekKey(date) {
    const week = isoWeek(date)
    return week.year + "-" + week.week
}

// An unreadable start sorts last, as in a full refresh.
function startTime(started) {
    const time = parseJiraDate(started).getTime()
    return isFinite(time) ? time : 0
}

// Whether an id is an array index, which objects list first, by number.
function isIndex(id) {
    return /^(0|[1-9]\d{0,9})$/.test(id) && Number(id) <= 4294967294
}

// Of two rows that start at the same time, whether the first comes first in a full
// refresh: saved worklogs by number, then timers in the order they came.
function tieBefore(id, newId) {
    if (!isIndex(id))
        return !isIndex(newId)
    return !isIndex(newId) || Number(id) < Number(newId)
}

export class WorklogRows {
    // rows and dayTotals as a full refresh gives them; dayNames those it used.
    constructor(rows, dayTotals, dayNames) {
        this.rows = rows
        this.dayTotals = dayTotals
        this.dayNames = dayNames
        this.dayCounts = {}
        this.weekTotals = {}
        this.entries = new Map()
        this.issueRows = new Map()
        this.days = new Map()
        for (const row of rows) {
            const entry = this._entry(row, startTime(row.started))
            this.dayCounts[entry.day] = (this.dayCounts[entry.day] || 0) + 1
            this._index(entry, 1)
        }
    }

    // Puts the record's row in its place (replacing its earlier row).
    put(record, issues, keyAtTimeFormat) {
        const row = worklogRow(record, issues, keyAtTimeFormat)
        const time = row._time
        delete row._time
        this.remove(row.id)
        const entry = this._entry(row, time)
        this.rows.splice(this._position(entry), 0, row)
        this.dayTotals[entry.day] = (this.dayTotals[entry.day] || 0) + entry.seconds
        this.dayCounts[entry.day] = (this.dayCounts[entry.day] || 0) + 1
        this._index(entry, 1)
    }

    remove(id) {
        const entry = this.entries.get(id)
        if (!entry)
            return
        let at = this._firstAt(entry.time)
        while (at < this.rows.length && this.rows[at].id !== id)
            ++at
        this.rows.splice(at, 1)
        this.dayTotals[entry.day] -= entry.seconds
        if (--this.dayCounts[entry.day] === 0) {
            delete this.dayTotals[entry.day]
            delete this.dayCounts[entry.day]
        }
        this._index(entry, -1)
    }

    // The ids of the rows on an issue.
    idsOfIssue(issueId) {
        const ids = this.issueRows.get(issueId)
        return ids ? Array.from(ids) : []
    }

    // The workday label and week key are worked out once per calendar day.
    _entry(row, time) {
        const date = new Date(time)
        const dayNumber = (date.getFullYear() * 16 + date.getMonth()) * 32 + date.getDate()
        let day = this.days.get(dayNumber)
        if (!day) {
            day = { label: workdayLabel(date, this.dayNames), week: weekKey(date) }
            this.days.set(dayNumber, day)
        }
        return { id: row.id, time: time, day: day.label, week: day.week, seconds: row.timeSpentSeconds,
                 issueId: row.issueId }
    }

    _index(entry, sign) {
        this.weekTotals[entry.week] = (this.weekTotals[entry.week] || 0) + sign * entry.seconds
        let ids = this.issueRows.get(entry.issueId)
        if (sign > 0) {
            this.entries.set(entry.id, entry)
            if (!ids)
                this.issueRows.set(entry.issueId, ids = new Set())
            ids.add(entry.id)
        } else {
            this.entries.delete(entry.id)
            ids.delete(entry.id)
        }
    }

    _position(entry) {
        let at = this._firstAt(entry.time)
        while (at < this.rows.length && this.entries.get(this.rows[at].id).time === entry.time
               && tieBefore(this.rows[at].id, entry.id))
            ++at
        return at
    }

    // The first position whose row starts at or before the time.
    _firstAt(time) {
        let low = 0, high = this.rows.length
        while (low < high) {
            const middle = (low + high) >> 1
            if (this.entries.get(this.rows[middle].id).time > time)
                low = middle + 1
            else
                high = middle
        }
        return low
    }
}

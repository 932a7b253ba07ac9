// What the three worker scripts compute: worklog rows with workday totals, the
// issue cache merge and the search result rows. Pure functions on JSON copies.
import { localTime, parseJiraDate } from "jiratime.mjs"

const englishDays = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]

// "dddd dd.MM." with the day names given (the current locale's, from the GUI thread).
export function workdayLabel(date, dayNames) {
    const names = Array.isArray(dayNames) && dayNames.length === 7 ? dayNames : englishDays
    const day = String(date.getDate()).padStart(2, "0")
    const month = String(date.getMonth() + 1).padStart(2, "0")
    return names[date.getDay()] + " " + day + "." + month + "."
}

const englishKeyAtTime = "<b>%1</b> at %2"

// A worklog row's issue key and start time, in a format translated on the GUI thread
// (the workers have no translations).
export function keyAtTime(format, key, worktime) {
    const text = typeof format === "string" && format !== "" ? format : englishKeyAtTime
    return text.replace(/%([12])/g, (placeholder, number) => number === "1" ? key : worktime)
}

function worklogRow(record, issues, keyAtTimeFormat) {
    const started = parseJiraDate(record.started)
    const worktime = localTime(started)
    const issue = issues ? issues[record.issueId] : undefined
    let description = worktime
    if (issue) {
        description = keyAtTime(keyAtTimeFormat, issue.key, worktime)
        if (record.comment)
            description += "<br>" + record.comment
    }
    const row = {
        id: String(record.id),
        title: issue && issue.fields ? issue.fields.summary || "" : "",
        description: description,
        imageSrc: issue && issue.fields && issue.fields.issuetype ? issue.fields.issuetype.iconUrl || "" : "",
        started: record.started,
        worktime: worktime,
        timeSpent: record.timeSpent,
        timeSpentSeconds: record.timeSpentSeconds || 0,
        tracking: !!record.tracking,
        issueId: record.issueId
    }
    if (record.comment !== undefined)
        row.comment = record.comment
    row._time = started.getTime()
    return row
}

export function syncModel(message) {
    const records = message.data || {}
    const rows = []
    for (const id in records)
        rows.push(worklogRow(records[id], message.issues, message.keyAtTime))
    rows.sort((a, b) => b._time - a._time)
    const totals = {}
    for (const row of rows) {
        const label = workdayLabel(new Date(row._time), message.dayNames)
        totals[label] = (totals[label] || 0) + row.timeSpentSeconds
        delete row._time
    }
    return { action: "syncModelReply", model: rows, dailyTotals: totals }
}

export function mergeIssues(issues, changedIssues) {
    const merged = issues || {}
    for (const issue of changedIssues || [])
        merged[issue.id] = issue
    return merged
}

export function syncIssueModel(message) {
    const data = message.data || {}
    return { action: "syncIssuesModelReply", model: mergeIssues(data.issues, data.changedIssues) }
}

function jqlRow(issue) {
    const fields = issue.fields || {}
    const status = fields.status || {}
    const category = status.statusCategory || {}
    return {
        id: String(issue.id),
        key: issue.key,
        summaryText: fields.summary || "",
        statusName: status.name || "",
        statusColorName: category.colorName || "gray",
        img: fields.issuetype ? fields.issuetype.iconUrl || "" : ""
    }
}

// The picker lists an issue of the user's history under "hs" and leaves it out of the
// current search "cs": history first, then the current search, each issue once.
function pickerRows(result) {
    const sections = result && Array.isArray(result.sections) ? result.sections : []
    const rows = []
    const listed = new Set()
    for (const sectionId of ["hs", "cs"]) {
        const section = sections.find(candidate => candidate && candidate.id === sectionId)
        for (const issue of section && Array.isArray(section.issues) ? section.issues : []) {
            const id = String(issue.id)
            if (listed.has(id))
                continue
            listed.add(id)
            rows.push({ id: id, key: issue.key, summaryText: issue.summaryText || "",
                        statusName: "", statusColorName: "", img: issue.img || "" })
        }
    }
    return rows
}

export function syncSearchModel(message) {
    const rows = message.type === "jql" ? (message.data || []).map(jqlRow)
                                        : pickerRows(message.data ? message.data.result : undefined)
    return { action: "syncSearchModelReply", model: rows, type: message.type, query: message.query }
}

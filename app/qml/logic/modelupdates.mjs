// The rows the data model makes of Jira's data: a worklog's row, the issue cache merge
// and, in the search worker, the search result rows. Pure functions on JSON copies,
// which hold what Jira sent: entries that are not objects are left out, texts are taken
// only from texts, and server text is escaped where it goes into markup.
import { localTime, parseJiraDate } from "jiratime.mjs"
import { escapeHtml, textOf } from "richtext.mjs"
import { entries, isObject } from "shapes.mjs"

const englishKeyAtTime = "<b>%1</b> at %2"

// The issue key in bold and the start time, in a format translated on the GUI thread
// (the workers have no translations), then the comment on a line of its own: markup
// with the server's texts escaped.
export function worklogDescription(format, key, worktime, comment) {
    const text = typeof format === "string" && format !== "" ? format : englishKeyAtTime
    let description = text.replace(/%([12])/g, (placeholder, number) => escapeHtml(number === "1" ? key : worktime))
    const note = textOf(comment)
    if (note !== "")
        description += "<br>" + escapeHtml(note)
    return description
}

// What a running timer keeps of its issue, in the issue's shape: shown while the
// issue is not cached.
function ownIssue(record) {
    const key = textOf(record.issueKey)
    if (key === "")
        return undefined
    return { key: key, fields: { summary: textOf(record.title), issuetype: { iconUrl: textOf(record.imageSrc) } } }
}

// One row of the worklog list, with its start in milliseconds as _time.
export function worklogRow(record, issues, keyAtTimeFormat) {
    const started = parseJiraDate(record.started)
    const worktime = localTime(started)
    const issueId = textOf(record.issueId)
    const found = isObject(issues) ? issues[issueId] : undefined
    const issue = isObject(found) ? found : ownIssue(record)
    const fields = issue && isObject(issue.fields) ? issue.fields : {}
    const issueType = isObject(fields.issuetype) ? fields.issuetype : {}
    const row = {
        id: textOf(record.id),
        title: textOf(fields.summary),
        description: issue ? worklogDescription(keyAtTimeFormat, issue.key, worktime, record.comment) : worktime,
        imageSrc: textOf(issueType.iconUrl),
        started: textOf(record.started),
        worktime: worktime,
        timeSpent: textOf(record.timeSpent),
        timeSpentSeconds: Number.isFinite(record.timeSpentSeconds) ? record.timeSpentSeconds : 0,
        tracking: !!record.tracking,
        issueId: issueId
    }
    if (record.comment !== undefined)
        row.comment = textOf(record.comment)
    // An unreadable start sorts last.
    const time = started.getTime()
    row._time = isFinite(time) ? time : 0
    return row
}

// What of an issue its worklogs' rows show: its key, summary and type icon.
export function issueRowText(issue) {
    if (!isObject(issue))
        return ""
    const fields = isObject(issue.fields) ? issue.fields : {}
    const issueType = isObject(fields.issuetype) ? fields.issuetype : {}
    return JSON.stringify([textOf(issue.key), textOf(fields.summary), textOf(issueType.iconUrl)])
}

// Issues without an id are left out.
export function mergeIssues(issues, changedIssues) {
    const merged = isObject(issues) ? issues : {}
    for (const issue of entries(changedIssues)) {
        const id = textOf(issue.id)
        if (id !== "")
            merged[id] = issue
    }
    return merged
}

function member(object, name) {
    return isObject(object) && isObject(object[name]) ? object[name] : {}
}

function jqlRow(issue) {
    const fields = member(issue, "fields")
    const status = member(fields, "status")
    return {
        id: textOf(issue.id),
        key: textOf(issue.key),
        summaryText: textOf(fields.summary),
        statusName: textOf(status.name),
        statusColorName: textOf(member(status, "statusCategory").colorName) || "gray",
        img: textOf(member(fields, "issuetype").iconUrl)
    }
}

// The picker lists an issue of the user's history under "hs" and leaves it out of the
// current search "cs": history first, then the current search, each issue once.
function pickerRows(result) {
    const sections = entries(isObject(result) ? result.sections : undefined)
    const rows = []
    const listed = new Set()
    for (const sectionId of ["hs", "cs"]) {
        const section = sections.find(candidate => candidate.id === sectionId)
        for (const issue of entries(section ? section.issues : undefined)) {
            const id = textOf(issue.id)
            if (listed.has(id))
                continue
            listed.add(id)
            rows.push({ id: id, key: textOf(issue.key), summaryText: textOf(issue.summaryText),
                        statusName: "", statusColorName: "", img: textOf(issue.img) })
        }
    }
    return rows
}

export function syncSearchModel(message) {
    const rows = message.type === "jql" ? entries(message.data).map(jqlRow)
                                        : pickerRows(member(message, "data").result)
    return { action: "syncSearchModelReply", model: rows, type: message.type, query: message.query,
             search: message.search }
}

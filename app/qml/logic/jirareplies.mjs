// Jira's replies read as the synchronisation and the queries use them. Each reader
// gives null for a reply that is not of the shape asked for; within a reply, entries
// that are not of their shape are left out.

import { isId, isObject } from "shapes.mjs"

function textOf(value) {
    return typeof value === "string" ? value : ""
}

// A worklog record (an object with an id), as a create, change or list reply holds it.
export function isWorklog(response) {
    return isObject(response) && isId(response.id)
}

// A page of "/rest/api/2/worklog/updated" or "/rest/api/2/worklog/deleted":
// {ids, until, lastPage}; `until` is NaN when the page gives none.
export function worklogChanges(response) {
    if (!isObject(response) || !Array.isArray(response.values))
        return null
    const ids = response.values.filter(entry => isObject(entry) && isId(entry.worklogId))
                               .map(entry => String(entry.worklogId))
    return { ids: ids, until: typeof response.until === "number" ? response.until : NaN,
             lastPage: response.lastPage !== false }
}

// The worklog records of a "/rest/api/2/worklog/list" reply.
export function worklogList(response) {
    return Array.isArray(response) ? response.filter(isWorklog) : null
}

// A page of a JQL search: {issues, next}, `next` being the cursor of the following
// page ({nextPageToken} on Jira Cloud, {startAt} on Jira Server) or null.
export function searchPage(response) {
    if (!isObject(response) || !Array.isArray(response.issues))
        return null
    const issues = response.issues.filter(issue => isObject(issue) && isId(issue.id))
    let next = null
    if (typeof response.nextPageToken === "string" && response.nextPageToken !== "") {
        next = { nextPageToken: response.nextPageToken }
    } else if (typeof response.total === "number" && response.issues.length > 0) {
        const startAt = typeof response.startAt === "number" ? response.startAt : 0
        const start = startAt + response.issues.length
        if (start < response.total)
            next = { startAt: start }
    }
    return { issues: issues, next: next }
}

// An issue-picker reply (an object with its sections).
export function isPickerResult(response) {
    return isObject(response) && Array.isArray(response.sections)
}

// The favourite filters of "/rest/api/2/filter/favourite": {name, jql} each.
export function favouriteFilters(response) {
    if (!Array.isArray(response))
        return null
    return response.filter(filter => isObject(filter) && typeof filter.jql === "string")
                   .map(filter => ({ name: textOf(filter.name), jql: filter.jql }))
}

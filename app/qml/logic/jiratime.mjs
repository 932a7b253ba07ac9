// Time texts and calendar arithmetic of the time tracker.

function pad(value, width) {
    return String(value).padStart(width, "0")
}

// ISO 8601 UTC with milliseconds, "Z" written as "+0000" (the form Jira accepts).
export function jiraTimestamp(date) {
    return date.toISOString().replace("Z", "+0000")
}

// Jira writes "2024-12-30T08:15:00.000+0100"; JavaScript wants a colon in the offset.
// Anything but a text or a number gives an invalid date.
export function parseJiraDate(text) {
    const value = typeof text === "string" || typeof text === "number" ? String(text) : ""
    const fixed = value.replace(/([+-]\d\d)(\d\d)$/, "$1:$2")
    return new Date(fixed)
}

// A wait as m:ss, from an hour on as h:mm:ss: "1:05" for 65 seconds, "1:00:00" for an
// hour; none left (or no number) is "0:00", never a negative time.
export function waitText(seconds) {
    const whole = Math.max(0, Math.ceil(seconds) || 0)
    const hours = Math.floor(whole / 3600)
    const minutes = Math.floor(whole / 60) % 60
    const rest = ":" + pad(whole % 60, 2)
    return hours > 0 ? hours + ":" + pad(minutes, 2) + rest : minutes + rest
}

export function localTime(date) {
    return pad(date.getHours(), 2) + ":" + pad(date.getMinutes(), 2)
}

// ISO 8601 week: the week's Thursday decides the year; week 1 holds 4 January.
export function isoWeek(date) {
    const day = new Date(date.getFullYear(), date.getMonth(), date.getDate())
    const weekday = (day.getDay() + 6) % 7
    const thursday = new Date(day.getFullYear(), day.getMonth(), day.getDate() - weekday + 3)
    const year = thursday.getFullYear()
    const firstThursday = new Date(year, 0, 4)
    const firstWeekday = (firstThursday.getDay() + 6) % 7
    const weekOneMonday = new Date(year, 0, 4 - firstWeekday)
    const days = Math.round((thursday - weekOneMonday) / 86400000)
    return { year: year, week: Math.floor(days / 7) + 1 }
}

// The worklog editor's texts: time spent typed as free text ("1h 30m", "2 hours"),
// the start typed as "HH:mm" and "dd.MM.yyyy", and the linked start that keeps the
// end of the work where it was.

import { jiraTimestamp } from "./jiratime.mjs"

const unitWords = [["days", "d"], ["day", "d"], ["seconds", "s"], ["second", "s"], ["sec", "s"],
                   ["minutes", "m"], ["minute", "m"], ["min", "m"], ["hours", "h"], ["hour", "h"],
                   [" d", "d"], [" s", "s"], [" m", "m"], [" h", "h"], [" ", ""]]
const unitSeconds = { d: 86400, h: 3600, m: 60, s: 1 }

function pad(value) {
    return String(value).padStart(2, "0")
}

// Jira keeps a time spent as a 32-bit signed number of seconds.
export const maximumTimeSpentSeconds = 2147483647

// The number a unit's value begins with, as whole and fraction digits: "1.5" and "1,5"
// are one and a half, ".5" a half.
const leadingNumber = /^\s*([+-]?)(\d*)(?:[.,](\d*))?/

// Seconds of one unit's value, exact: 0 when it begins with no number, NaN when it
// is not a whole number of seconds or a second decimal mark follows the number.
function valueSeconds(value, unit) {
    const match = leadingNumber.exec(value === undefined ? "" : value)
    const whole = match[2]
    const fraction = (match[3] || "").replace(/0+$/, "")
    if (whole === "" && (match[3] === undefined || match[3] === ""))
        return 0
    if (/^[.,]/.test(value.substring(match[0].length)))
        return NaN
    // No unit holds more than seven factors of 2 or 5, so a longer fraction never
    // gives whole seconds.
    if (fraction.length > 7)
        return NaN
    const scale = Math.pow(10, fraction.length)
    const fractionSeconds = Number(fraction || "0") * unit
    if (fractionSeconds % scale !== 0)
        return NaN
    const seconds = Number(whole || "0") * unit + fractionSeconds / scale
    return match[1] === "-" ? -seconds : seconds
}

// Seconds of a typed time spent. Each unit word is shortened to its letter (only its
// first occurrence), the text is cut at every letter, and each letter takes the
// number that begins the piece before it; the last value of a letter wins. Letters
// other than d, h, m and s and a number after the last letter count nothing. A
// decimal value counts exactly (1.5h is 5400 s); one that gives no whole number of
// seconds makes the result NaN.
export function timeSpentSeconds(text) {
    let normalized = String(text === undefined || text === null ? "" : text).toLowerCase()
    for (const [word, letter] of unitWords)
        normalized = normalized.replace(word, letter)
    const pieces = normalized.split(/\s*([a-z])\s*/)
    const values = {}
    for (let i = 1; i < pieces.length; i += 2)
        values[pieces[i]] = pieces[i - 1]
    let seconds = 0
    for (const letter in unitSeconds)
        seconds += valueSeconds(values[letter], unitSeconds[letter])
    return seconds
}

// Whether Jira can keep a time spent of this many seconds.
export function inJiraRange(seconds) {
    return Number.isFinite(seconds) && Math.abs(seconds) <= maximumTimeSpentSeconds
}

// Whether Jira takes work starting then: from 1970 on.
export function isJiraStart(date) {
    return date.getTime() >= 0
}

// The longest time spent taken at the given moment: what Jira can keep, and no longer
// than since 1970, so that a time spent has the same limit whether a linked start
// moves back with it or the start stays where it is.
export function longestTimeSpent(now) {
    return Math.min(maximumTimeSpentSeconds, Math.floor(now.getTime() / 1000))
}

// "9:05" becomes "09:05": a zero goes in front while the hour has fewer than two
// characters. Without a colon the hour is the text but its last character.
export function withLeadingZero(timeText) {
    const text = String(timeText)
    const colon = text.indexOf(":")
    const hour = colon >= 0 ? text.substring(0, colon) : text.substring(0, text.length - 1)
    return hour.length < 2 ? "0" + text : text
}

function validDay(year, month, day) {
    const date = new Date(year, month - 1, day)
    return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day
}

// {hours, minutes} of an "HH:mm" text, or null.
export function parseTime(text) {
    const match = /^(\d\d):(\d\d)$/.exec(String(text))
    if (!match)
        return null
    const hours = Number(match[1])
    const minutes = Number(match[2])
    return hours < 24 && minutes < 60 ? { hours: hours, minutes: minutes } : null
}

// Local midnight of a "dd.MM.yyyy" text, or null.
export function parseDate(text) {
    const match = /^(\d\d)\.(\d\d)\.(\d\d\d\d)$/.exec(String(text))
    if (!match)
        return null
    const year = Number(match[3])
    const month = Number(match[2])
    const day = Number(match[1])
    return validDay(year, month, day) ? new Date(year, month - 1, day) : null
}

// The local day of a date that came from a native date (a QDate), which reaches
// JavaScript as midnight UTC of that day.
export function calendarDay(date) {
    return new Date(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate())
}

// The local start of "HH:mm" and "dd.MM.yyyy", or null when either does not fit.
export function parseStart(timeText, dateText) {
    const time = parseTime(timeText)
    const day = parseDate(dateText)
    if (!time || !day)
        return null
    return new Date(day.getFullYear(), day.getMonth(), day.getDate(), time.hours, time.minutes)
}

export function dateText(date) {
    return pad(date.getDate()) + "." + pad(date.getMonth() + 1) + "." + date.getFullYear()
}

export function timeText(date) {
    return pad(date.getHours()) + ":" + pad(date.getMinutes())
}

// The start as Jira takes it: UTC, whole minutes, "+0000" for "Z".
export function startedText(date) {
    const start = new Date(date.getTime())
    start.setSeconds(0, 0)
    return jiraTimestamp(start)
}

// The start that keeps the anchor's end (anchor start + anchor time spent) fixed for
// the given time spent.
export function linkedStart(anchorDate, anchorSeconds, seconds) {
    return new Date(anchorDate.getTime() + (anchorSeconds - seconds) * 1000)
}

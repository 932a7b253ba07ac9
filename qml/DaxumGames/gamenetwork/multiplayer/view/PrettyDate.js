.pragma library

// Short labels of a service time stamp for chats and inboxes: the local time ("09:05")
// and a relative date ("Today", "Yesterday", a weekday within the last week, else the
// month and the day, with the year when it is not this year).

const msPerDay = 24 * 60 * 60 * 1000

const weekdays = [
    QT_TRANSLATE_NOOP("MultiplayerView", "Sunday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Monday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Tuesday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Wednesday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Thursday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Friday"),
    QT_TRANSLATE_NOOP("MultiplayerView", "Saturday")
]

const months = [
    QT_TRANSLATE_NOOP("MultiplayerView", "January"),
    QT_TRANSLATE_NOOP("MultiplayerView", "February"),
    QT_TRANSLATE_NOOP("MultiplayerView", "March"),
    QT_TRANSLATE_NOOP("MultiplayerView", "April"),
    QT_TRANSLATE_NOOP("MultiplayerView", "May"),
    QT_TRANSLATE_NOOP("MultiplayerView", "June"),
    QT_TRANSLATE_NOOP("MultiplayerView", "July"),
    QT_TRANSLATE_NOOP("MultiplayerView", "August"),
    QT_TRANSLATE_NOOP("MultiplayerView", "September"),
    QT_TRANSLATE_NOOP("MultiplayerView", "October"),
    QT_TRANSLATE_NOOP("MultiplayerView", "November"),
    QT_TRANSLATE_NOOP("MultiplayerView", "December")
]

function twoDigits(value) {
    return value < 10 ? "0" + value : String(value)
}

function isSameDay(a, b) {
    return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
}

// English in every language; 11, 12 and 13 read "th".
function ordinalSuffix(day) {
    if (day >= 11 && day <= 13)
        return "th"
    switch (day % 10) {
    case 1: return "st"
    case 2: return "nd"
    case 3: return "rd"
    default: return "th"
    }
}

// utcDateStr: an ISO 8601 instant; now: the Date it is read at; context: the translation
// context of the texts. Returns {time, date}, both empty for a text that is no date.
function prettyDateAndTime(utcDateStr, now, context) {
    const date = new Date(utcDateStr)
    if (!utcDateStr || isNaN(date.getTime()))
        return {"time": "", "date": ""}

    const yesterday = new Date(now.getTime() - msPerDay)
    const oneWeekAgo = (Math.floor(now.getTime() / msPerDay) - 6) * msPerDay
    const isSameYear = date.getFullYear() === now.getFullYear()

    let dateStr
    if (isSameDay(date, now))
        dateStr = qsTranslate(context, "Today")
    else if (isSameDay(date, yesterday))
        dateStr = qsTranslate(context, "Yesterday")
    else if (date.getTime() > oneWeekAgo)
        dateStr = qsTranslate(context, weekdays[date.getDay()])
    else
        dateStr = qsTranslate(context, months[date.getMonth()]) + " " + date.getDate() + ordinalSuffix(date.getDate())
                + (isSameYear ? "" : " " + date.getFullYear())

    return {"time": twoDigits(date.getHours()) + ":" + twoDigits(date.getMinutes()), "date": dateStr}
}

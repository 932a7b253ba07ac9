pragma Singleton
import QtQuick

// Short relative descriptions of dates ("just now", "5m", "3h", "2d", "1w").
QtObject {
    // Past and future dates are described alike; `now` is for callers that need a
    // fixed reference time and defaults to the current time.
    function prettyDateTime(date, now) {
        const reference = now === undefined ? new Date() : new Date(now)
        const seconds = (new Date(date).getTime() - reference.getTime()) / 1000
        const s = Math.abs(seconds)
        const days = Math.floor(s / 86400)
        if (isNaN(days))
            return ""
        if (days === 0) {
            if (s < 60)
                return qsTr("just now")
            if (s < 120)
                return qsTr("1m")
            if (s < 3600)
                return Math.floor(s / 60) + qsTr("m")
            if (s < 7200)
                return qsTr("1h")
            return Math.floor(s / 3600) + qsTr("h")
        }
        if (days < 7)
            return days + qsTr("d")
        if (days < 31)
            return Math.ceil(days / 7) + qsTr("w")
        return new Date(date).toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }
}

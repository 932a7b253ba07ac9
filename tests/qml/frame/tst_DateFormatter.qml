import QtQuick
import QtTest
import Daxum

// Relative date texts against a fixed current time.
TestCase {
    name: "DateFormatter"

    readonly property var now: new Date(2024, 5, 15, 12, 0, 0)

    function offset(seconds) {
        return new Date(now.getTime() + seconds * 1000)
    }

    function test_pretty_data() {
        const day = 86400
        return [
            { tag: "just now", seconds: -30, expected: "just now" },
            { tag: "90 s ago", seconds: -90, expected: "1m" },
            { tag: "90 s ahead", seconds: 90, expected: "1m" },
            { tag: "10 min", seconds: -600, expected: "10m" },
            { tag: "1 h", seconds: -3600, expected: "1h" },
            { tag: "5 h", seconds: -5 * 3600, expected: "5h" },
            { tag: "3 days", seconds: -3 * day, expected: "3d" },
            { tag: "10 days", seconds: -10 * day, expected: "2w" },
            { tag: "30 days", seconds: -30 * day, expected: "5w" }
        ]
    }

    function test_pretty(data) {
        compare(DateFormatter.prettyDateTime(offset(data.seconds), now), data.expected)
    }

    function test_oldDatesAndInvalid() {
        const old = offset(-31 * 86400)
        compare(DateFormatter.prettyDateTime(old, now), old.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        compare(DateFormatter.prettyDateTime(new Date("nonsense"), now), "")
    }
}

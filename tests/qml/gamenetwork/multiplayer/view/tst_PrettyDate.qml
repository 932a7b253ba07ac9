import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

// The time and relative date texts of a service time stamp, read at a fixed local "now";
// also run west of UTC, where local days and UTC days part.
Item {
    width: 100
    height: 100

    MultiplayerView {
        id: multiplayerView

        anchors.fill: parent
    }

    TestCase {
        name: "PrettyDate"

        // Thursday 21 May 2015, 15:00 local time.
        readonly property date now: new Date(2015, 4, 21, 15, 0)
        readonly property real msPerDay: 24 * 60 * 60 * 1000

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function textsAt(instant, readAt) {
            return PrettyDate.prettyDateAndTime(instant.toISOString(), readAt || now, "MultiplayerView")
        }

        function test_relative_dates_data() {
            return [
                {tag: "earlier today", instant: new Date(2015, 4, 21, 0, 10), date: "Today", time: "00:10"},
                {tag: "yesterday", instant: new Date(2015, 4, 20, 23, 59), date: "Yesterday", time: "23:59"},
                {tag: "within the week", instant: new Date(2015, 4, 17, 12, 0), date: "Sunday", time: "12:00"},
                {tag: "11th", instant: new Date(2015, 4, 11, 12, 0), date: "May 11th", time: "12:00"},
                {tag: "12th", instant: new Date(2015, 4, 12, 12, 0), date: "May 12th", time: "12:00"},
                {tag: "13th", instant: new Date(2015, 4, 13, 12, 0), date: "May 13th", time: "12:00"},
                {tag: "2nd", instant: new Date(2015, 4, 2, 12, 0), date: "May 2nd", time: "12:00"},
                {tag: "1st", instant: new Date(2015, 3, 1, 12, 0), date: "April 1st", time: "12:00"},
                {tag: "3rd", instant: new Date(2015, 2, 3, 12, 0), date: "March 3rd", time: "12:00"},
                {tag: "21st", instant: new Date(2015, 3, 21, 12, 0), date: "April 21st", time: "12:00"},
                {tag: "22nd", instant: new Date(2015, 3, 22, 12, 0), date: "April 22nd", time: "12:00"},
                {tag: "23rd", instant: new Date(2015, 3, 23, 12, 0), date: "April 23rd", time: "12:00"},
                {tag: "31st", instant: new Date(2015, 2, 31, 12, 0), date: "March 31st", time: "12:00"},
                {tag: "last year", instant: new Date(2014, 11, 24, 18, 30), date: "December 24th 2014", time: "18:30"},
                {tag: "two-digit time", instant: new Date(2015, 4, 21, 9, 5), date: "Today", time: "09:05"},
            ]
        }

        function test_relative_dates(row) {
            const texts = textsAt(row.instant)
            compare(texts.date, row.date)
            compare(texts.time, row.time)
        }

        function test_the_week_starts_after_midnight_utc_six_days_back() {
            const oneWeekAgo = (Math.floor(now.getTime() / msPerDay) - 6) * msPerDay
            const atTheStart = new Date(oneWeekAgo)
            compare(textsAt(atTheStart).date, "May " + atTheStart.getDate() + "th")
            const justAfter = new Date(oneWeekAgo + 1)
            verify(["Thursday", "Friday"].includes(textsAt(justAfter).date), textsAt(justAfter).date)
        }

        function test_new_years_eve_is_yesterday_on_new_years_day() {
            compare(textsAt(new Date(2015, 11, 31, 20, 0), new Date(2016, 0, 1, 10, 0)).date, "Yesterday")
        }

        function test_german_names_keep_english_suffixes() {
            translation.selectLanguage("de_DE")
            compare(textsAt(new Date(2015, 4, 21, 8, 0)).date, "Heute")
            compare(textsAt(new Date(2015, 4, 20, 8, 0)).date, "Gestern")
            compare(textsAt(new Date(2015, 4, 17, 8, 0)).date, "Sonntag")
            compare(textsAt(new Date(2015, 4, 11, 8, 0)).date, "Mai 11th")
            compare(textsAt(new Date(2015, 2, 3, 8, 0)).date, "März 3rd")
            compare(textsAt(new Date(2015, 0, 1, 8, 0)).date, "Jänner 1st")
            compare(textsAt(new Date(2014, 11, 24, 8, 0)).date, "Dezember 24th 2014")
        }

        function test_no_date_gives_empty_texts_data() {
            return [
                {tag: "garbage", value: "not a date"},
                {tag: "empty", value: ""},
                {tag: "undefined", value: undefined},
                {tag: "null", value: null},
            ]
        }

        function test_no_date_gives_empty_texts(row) {
            const texts = PrettyDate.prettyDateAndTime(row.value, now, "MultiplayerView")
            compare(texts, {"time": "", "date": ""})
        }

        function test_the_view_reads_the_clock() {
            const texts = multiplayerView.getPrettyDateAndTimeFromUtc(new Date().toISOString())
            compare(texts.date, "Today")
            const twoYearsAgo = new Date()
            twoYearsAgo.setFullYear(twoYearsAgo.getFullYear() - 2)
            verify(multiplayerView.getPrettyDateAndTimeFromUtc(twoYearsAgo.toISOString()).date
                   .endsWith(" " + twoYearsAgo.getFullYear()))
        }
    }
}

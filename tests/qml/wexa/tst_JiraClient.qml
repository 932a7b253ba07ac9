import QtQuick
import QtTest

// The wait a rate-limited reply names, as the client keeps and shows it: a wait of
// years, one past any number of seconds the screens hold, or one that cannot be read
// is never shown as a negative time, and a kept wait is shown while it lasts.
TestCase {
    name: "JiraClient"

    readonly property int day: 86400

    QtObject {
        id: requestCounter
        property int inFlight: 0
        function _countRequest() { ++inFlight }
        function _uncountRequest() { --inFlight }
    }

    // The client is the application's own part, not a type it exports.
    readonly property Component clientComponent: Qt.createComponent("../../../app/qml/logic/JiraClient.qml")

    // least and most: the seconds shown right after the reply (a loaded machine may
    // take a while to get there).
    function test_namedWait_data() {
        return [
            { tag: "an hour", retryAfter: "3600", kept: true, least: 3540, most: 3600 },
            { tag: "2^31 seconds", retryAfter: "2147483648", kept: true, least: day - 60, most: day },
            { tag: "20 digits", retryAfter: "99999999999999999999", kept: true, least: day - 60, most: day },
            { tag: "quota reset in the year 9999", reset: "9999-12-31T23:59Z", kept: true, least: day - 60, most: day },
            { tag: "quota reset in the year 275760", reset: "+275760-09-13T00:00:00.000Z", kept: true,
              least: day - 60, most: day },
            { tag: "quota reset in the past", reset: "2000-01-01T00:00Z", kept: false, least: 0, most: 0 },
            { tag: "negative", retryAfter: "-120", kept: false, least: 0, most: 5 },
            { tag: "garbage", retryAfter: "soon", reset: "never", kept: false, least: 0, most: 5 }
        ]
    }

    function test_namedWait(data) {
        requestCounter.inFlight = 0
        const client = createTemporaryObject(clientComponent, this, { model: requestCounter })
        const failures = []
        const call = { endpoint: "/rest/api/2/search", callback: (status, response, err) => failures.push(err) }
        const header = {}
        if (data.retryAfter !== undefined)
            header["retry-after"] = data.retryAfter
        if (data.reset !== undefined)
            header["x-ratelimit-reset"] = data.reset
        compare(client.retryWhenLimited(call, { status: 429, header: header }, () => {}), !data.kept,
                "asked again by itself")
        const shown = client.waitSecondsLeft
        verify(shown >= data.least && shown <= data.most, shown + " s shown")
        if (!data.kept)
            return

        // Meanwhile a request fails at once, unsent, saying when Jira can be asked again.
        client.whenNotWaiting(call, () => failures.push("sent during the wait"))
        tryVerify(() => failures.length > 0)
        const err = failures[0]
        compare(err.status, 429)
        // m:ss, or h:mm:ss from an hour on.
        const told = /^Jira asked to wait: it can be asked again in (?:(\d+):(?=\d\d:))?(\d+):(\d\d)$/.exec(err.message)
        verify(told, err.message)
        verify(told[1] === undefined || Number(told[2]) < 60, err.message)
        const seconds = Number(told[1] || 0) * 3600 + Number(told[2]) * 60 + Number(told[3])
        verify(seconds >= data.least && seconds <= data.most, err.message)
        compare(err.untimedMessage, "Jira asked to wait")
        compare(requestCounter.inFlight, 0)
    }
}

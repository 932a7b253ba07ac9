import QtQuick
import Daxum

// What both Jira clients share: building, signing and counting one request, and
// waiting out rate limits.
QtObject {
    id: client

    // The data model, which counts the requests in flight.
    required property var model
    // Prefix of the request and reply lines in the log.
    property string logName: "REQUEST"
    // A rate-limited or unavailable Jira names its wait (Retry-After); one that names
    // none is asked again after a wait that doubles from firstRetryWaitSeconds. A wait
    // longer than maximumWaitSeconds is not waited for: the request fails. One request is
    // asked again at most maximumRateLimitRetries times.
    property int maximumWaitSeconds: 300
    property int firstRetryWaitSeconds: 5
    property int maximumRateLimitRetries: 3
    // Until when Jira asked this client to wait (milliseconds since the epoch, 0 for no
    // wait), and the whole seconds left, for the screens: no request of this client goes
    // out before, since Jira refuses early ones again.
    property real waitingUntil: 0
    property int waitSecondsLeft: 0
    // Added to the system time wherever the client reads it (tests move it forward).
    property real clockOffset: 0
    // What waits for waitingUntil: functions, each counted as a request in flight.
    property var _waiting: []

    property Timer _waitTimer: Timer {
        repeat: false
        onTriggered: client._checkWait()
    }

    onClockOffsetChanged: _checkWait()

    // Longest time without data before a request fails as a connection that timed
    // out (milliseconds); replies past the request kit's size limit fail as well.
    property int requestTimeout: 30000
    // Longest time for a whole request (milliseconds), however steadily data arrives,
    // and for a request to the token endpoint; a request past it fails as timed out.
    property int requestTimeLimit: 300000
    property int tokenRequestTimeLimit: 60000

    // Sends one request; onReply(res, err) is called once on the GUI thread. Only the
    // method and endpoint are logged: never headers, bodies or tokens.
    function send(method, url, endpoint, body, authorization, onReply) {
        let request
        if (method === "POST")
            request = HttpRequest.post(url)
        else if (method === "PUT")
            request = HttpRequest.put(url)
        else if (method === "DELETE")
            request = HttpRequest.del(url)
        else
            request = HttpRequest.get(url)
        // Jira's data is always asked of Jira: a reply from the disk cache would be
        // stale (the same "since" query) and would keep the user's data on disk.
        request = request.accept("application/json")
                         .type("application/json")
                         .set("Accept-Language", "en-US")
                         .set("Authorization", authorization)
                         .cacheLoad(HttpCacheControl.AlwaysNetwork)
                         .cacheSave(false)
                         .timeout(requestTimeout)
                         .deadline(requestTimeLimit)
        if (method === "POST" || method === "PUT")
            request = request.send(body || {})
        else if (method !== "DELETE")
            request = request.query(body || {})
        console.debug("[" + logName + "]", method, endpoint)
        request.end((err, res) => {
            model._uncountRequest()
            const status = res ? res.status : 0
            console.debug("[" + logName.replace("REQUEST", "RESPONSE") + "]", status, method, endpoint)
            if (!err && res && _unreadable(res)) {
                err = new Error("Jira's reply could not be read (status " + status + ")")
                res = { status: status, body: undefined, header: res.header, text: res.text }
            }
            onReply(res || { status: 0, body: undefined }, err)
        })
        model._countRequest()
    }

    // A reply that says it is JSON but is not: cut short, or not JSON at all.
    function _unreadable(res) {
        const type = String((res.header || {})["content-type"] || "")
        return typeof res.body === "string" && res.body !== "" && /json/i.test(type)
    }

    function now() {
        return Date.now() + clockOffset
    }

    // Runs action now, or once the wait Jira asked for is over.
    function whenNotWaiting(action) {
        if (waitingUntil === 0) {
            action()
            return
        }
        model._countRequest()
        _waiting.push(action)
    }

    // A rate-limited or unavailable Jira (429, 503): resend() is called once its wait is
    // over. Whether it will be; call keeps the count of retries. The request counts as in
    // flight while it waits, so the screens keep showing that it is under way.
    function retryWhenLimited(call, res, resend) {
        if (res.status !== 429 && res.status !== 503)
            return false
        const retries = call.rateLimitRetries || 0
        const named = _retryAfterSeconds(res)
        const seconds = named !== null ? named : firstRetryWaitSeconds * Math.pow(2, retries)
        if (retries >= maximumRateLimitRetries || seconds > maximumWaitSeconds) {
            console.debug("Rate limited", call.endpoint, "for", seconds, "s; not asking again")
            return false
        }
        call.rateLimitRetries = retries + 1
        console.debug("Rate limited, asking again for", call.endpoint, "in", seconds, "s")
        waitingUntil = Math.max(waitingUntil, now() + seconds * 1000)
        whenNotWaiting(resend)
        _checkWait()
        return true
    }

    // Retry-After in seconds or as an HTTP date; null when the reply names no wait.
    function _retryAfterSeconds(res) {
        const headers = res.header || res.headers || {}
        const named = headers["retry-after"] !== undefined ? headers["retry-after"] : headers["Retry-After"]
        const text = named === undefined || named === null ? "" : String(named).trim()
        if (/^\d+$/.test(text))
            return Number(text)
        const date = Date.parse(text)
        return isNaN(date) ? null : Math.max(0, Math.ceil((date - now()) / 1000))
    }

    // Once the wait is over, everything that waited goes, in the order it came.
    function _checkWait() {
        const left = waitingUntil - now()
        if (waitingUntil === 0 || left > 0) {
            waitSecondsLeft = Math.max(0, Math.ceil(left / 1000))
            if (waitingUntil !== 0)
                _restartWaitTimer(Math.min(1000, left))
            return
        }
        waitingUntil = 0
        waitSecondsLeft = 0
        const waiting = _waiting
        _waiting = []
        for (const action of waiting) {
            model._uncountRequest()
            action()
        }
    }

    function _restartWaitTimer(interval) {
        _waitTimer.interval = Math.max(1, Math.round(interval))
        _waitTimer.restart()
    }

    // A sign-out ends the wait; what waited is dropped without an answer.
    function dropWaiting() {
        for (let i = 0; i < _waiting.length; ++i)
            model._uncountRequest()
        _waiting = []
        waitingUntil = 0
        waitSecondsLeft = 0
        _waitTimer.stop()
    }
}

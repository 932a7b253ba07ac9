import QtQuick
import Daxum
import "jiratime.mjs" as JiraTime

// What both Jira clients share: building, signing and counting one request, and
// waiting out rate limits.
QtObject {
    id: client

    // The data model, which counts the requests in flight.
    required property var model
    // Prefix of the request and reply lines in the log.
    property string logName: "REQUEST"
    // A rate-limited or unavailable Jira names its wait (Retry-After, or the time its
    // quota resets: X-RateLimit-Reset); one that names none is asked again after a wait
    // that doubles from firstRetryWaitSeconds. One request is asked again at most
    // maximumRateLimitRetries times. A wait longer than maximumWaitSeconds is not waited
    // for but kept: the request fails, and so does every request of this client until the
    // wait is over, at once and without being sent, since Jira would refuse it again. A
    // kept wait lasts maximumKeptWaitSeconds at most (a wait of years is a fault of Jira's
    // clock or reply): Jira can be asked again then, and names its wait anew.
    property int maximumWaitSeconds: 300
    property int maximumKeptWaitSeconds: 86400
    property int firstRetryWaitSeconds: 5
    property int maximumRateLimitRetries: 3
    // Until when Jira asked this client (on Jira Cloud: for its current site) to wait
    // (milliseconds since the epoch, 0 for no wait), and the whole seconds left, for the
    // screens: no request of this client goes out before, since Jira refuses early ones
    // again.
    property real waitingUntil: 0
    property int waitSecondsLeft: 0
    // Added to the system time wherever the client reads it (tests move it forward).
    property real clockOffset: 0
    // What waits for waitingUntil: {call, action}, each counted as a request in flight.
    property var _waiting: []
    // Counts the sign-outs. A request belongs to the sign-in it was made in: Jira's reply
    // after that sign-in ended is answered to nobody, so nothing of the account comes back
    // (see _answeredToNobody()).
    property int _signOuts: 0
    // Whether the wait is one kept past maximumWaitSeconds.
    property bool _waitKept: false
    // The requests sent in the current sign-in (and, on Jira Cloud, for the current site)
    // whose reply has not come: they count as in flight. A sign-out or a switch stops
    // counting what it leaves, whose replies go to nobody (see _stopCountingSent()).
    property int _sentInFlight: 0
    property int _sentRound: 0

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
        const round = _countSent()
        request.end((err, res) => {
            _uncountSent(round)
            const status = res ? res.status : 0
            console.debug("[" + logName.replace("REQUEST", "RESPONSE") + "]", status, method, endpoint)
            if (!err && res && _unreadable(res)) {
                err = new Error("Jira's reply could not be read (status " + status + ")")
                res = { status: status, body: undefined, header: res.header, text: res.text }
            }
            onReply(res || { status: 0, body: undefined }, err)
        })
    }

    function _countSent() {
        _sentInFlight += 1
        model._countRequest()
        return _sentRound
    }

    function _uncountSent(round) {
        if (round !== _sentRound)
            return
        _sentInFlight -= 1
        model._uncountRequest()
    }

    // What was sent so far no longer counts as in flight: its reply is answered to nobody.
    function _stopCountingSent() {
        for (; _sentInFlight > 0; --_sentInFlight)
            model._uncountRequest()
        _sentRound += 1
    }

    // A reply that says it is JSON but is not: cut short, or not JSON at all.
    function _unreadable(res) {
        const type = String((res.header || {})["content-type"] || "")
        return typeof res.body === "string" && res.body !== "" && /json/i.test(type)
    }

    function now() {
        return Date.now() + clockOffset
    }

    // Runs action now, or once the wait Jira asked for is over; during a kept wait the
    // call fails instead, on the next turn of the event loop.
    function whenNotWaiting(call, action) {
        if (waitingUntil === 0) {
            action()
            return
        }
        model._countRequest()
        _waiting.push({ call: call, action: action })
        if (_waitKept)
            Qt.callLater(_failWaiting)
    }

    // A rate-limited or unavailable Jira (429, 503): resend() is called once its wait is
    // over. Whether it will be; call keeps the count of retries. The request counts as in
    // flight while it waits, so the screens keep showing that it is under way.
    function retryWhenLimited(call, res, resend) {
        if (res.status !== 429 && res.status !== 503)
            return false
        const retries = call.rateLimitRetries || 0
        const named = _namedWaitSeconds(res)
        const seconds = named !== null ? named : firstRetryWaitSeconds * Math.pow(2, retries)
        if (seconds > maximumWaitSeconds) {
            console.debug("Rate limited", call.endpoint, "for", seconds, "s; no request before then")
            _keepWait(seconds)
            return false
        }
        if (retries >= maximumRateLimitRetries) {
            console.debug("Rate limited", call.endpoint, "for", seconds, "s; not asking again")
            return false
        }
        call.rateLimitRetries = retries + 1
        console.debug("Rate limited, asking again for", call.endpoint, "in", seconds, "s")
        waitingUntil = Math.max(waitingUntil, now() + seconds * 1000)
        whenNotWaiting(call, resend)
        _checkWait()
        return true
    }

    // Nothing is sent until the wait is over; what waits already fails.
    function _keepWait(seconds) {
        waitingUntil = Math.max(waitingUntil, now() + Math.min(seconds, maximumKeptWaitSeconds) * 1000)
        _waitKept = true
        _checkWait()
        Qt.callLater(_failWaiting)
    }

    // During a kept wait, what waits fails with the notice of when Jira can be asked
    // again; nothing asks again by itself. A view that keeps showing the failure takes
    // untimedMessage, since the time left runs out while it is shown.
    function _failWaiting() {
        if (!_waitKept)
            return
        const waiting = _waiting
        _waiting = []
        for (const entry of waiting) {
            model._uncountRequest()
            const error = new Error(qsTranslate("RateLimitNotice", "Jira asked to wait: it can be asked again in %1")
                                    .arg(JiraTime.waitText(waitSecondsLeft)))
            error.status = 429
            error.untimedMessage = qsTranslate("RateLimitNotice", "Jira asked to wait")
            entry.call.callback(429, undefined, error)
        }
    }

    // The wait a reply names, in seconds: Retry-After (seconds or an HTTP date), else the
    // time Jira Cloud's quota resets (X-RateLimit-Reset, ISO 8601); null for none.
    function _namedWaitSeconds(res) {
        const retryAfter = _header(res, "retry-after")
        if (/^\d+$/.test(retryAfter))
            return Number(retryAfter)
        let until = Date.parse(retryAfter)
        if (isNaN(until))
            until = JiraTime.parseJiraDate(_header(res, "x-ratelimit-reset")).getTime()
        return isNaN(until) ? null : Math.max(0, Math.ceil((until - now()) / 1000))
    }

    // A reply header's text (the request kit names headers in lower case), trimmed; ""
    // when it is not there.
    function _header(res, name) {
        const value = (res.header || {})[name]
        return value === undefined || value === null ? "" : String(value).trim()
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
        _waitKept = false
        const waiting = _waiting
        _waiting = []
        for (const entry of waiting) {
            model._uncountRequest()
            entry.action()
        }
    }

    function _restartWaitTimer(interval) {
        _waitTimer.interval = Math.max(1, Math.round(interval))
        _waitTimer.restart()
    }

    // A request of the current sign-in: what both clients keep of it (the site's name is
    // the client's). change: it is a step of a change of work (a worklog written or
    // deleted, or a look-up its write needs).
    function _newCall(method, endpoint, body, callback, change, siteName) {
        return { method: method, endpoint: endpoint, body: body, callback: callback, change: change === true,
                 siteName: siteName, signIn: _signOuts }
    }

    function _ofEndedSignIn(call) {
        return call.signIn !== _signOuts
    }

    // A sign-out ends the sign-in and the wait; what waited is not sent, and a change of
    // work among it is reported. What is on its way no longer counts as in flight.
    function endSignIn() {
        _signOuts += 1
        _stopCountingSent()
        for (const call of dropWaitingRequests())
            _notSaved(call, true)
        swapWait(null)
    }

    // Holds `wait` ({until, kept}, as returned here; null for none) in place of the
    // current wait, which is returned: a client of several sites keeps each site's own.
    function swapWait(wait) {
        const held = { until: waitingUntil, kept: _waitKept }
        waitingUntil = wait ? wait.until : 0
        _waitKept = wait ? wait.kept : false
        _waitTimer.stop()
        _checkWait()
        return held
    }

    // What waits is dropped without an answer; the wait itself goes on. Returns the
    // dropped calls.
    function dropWaitingRequests() {
        const calls = _waiting.map(entry => entry.call)
        for (let i = 0; i < calls.length; ++i)
            model._uncountRequest()
        _waiting = []
        return calls
    }

    // A change of work made on the site siteName was not saved there: the site was
    // switched, or the user signed out (signedOut), while it was on its way: it still
    // waited (a rate limit, a token refresh), or Jira's reply after that did not save it
    // (see _leftUnsaved()).
    signal changeNotSaved(string siteName, bool signedOut)

    // Whether Jira's reply, come after the site was switched or the user signed out,
    // leaves a change of work not saved: the request only looked up what the change's
    // write needs, or the write did not succeed (an error status, a lost connection, a
    // time-out, an unreadable reply, or Jira asking for it again with a new token or
    // after a wait). A delete of what Jira does not have any more is done.
    function _leftUnsaved(call, status, err) {
        if (!call.change)
            return false
        if (call.method === "GET")
            return true
        const succeeded = !err && status >= 200 && status < 300
        return !succeeded && !(call.method === "DELETE" && status === 404)
    }

    // Jira's reply to a request of a site switched from, or of a sign-in that ended
    // (signedOut), is answered to nobody; a change of work that it leaves not saved is
    // reported.
    function _answeredToNobody(call, status, err, signedOut) {
        if (_leftUnsaved(call, status, err))
            _notSaved(call, signedOut)
        else
            console.debug(signedOut ? "Dropped the reply for a sign-in that ended:"
                                    : "Dropped the reply for the site before the switch:",
                          status, call.method, call.endpoint)
    }

    // A request of a site switched from or of a sign-in that ended is not sent (again), or
    // its reply did not save what it wrote: nobody is answered, but a step of a change of
    // work among them (request()'s `change`: a worklog written or deleted, or a look-up
    // that the write waits for) is reported, so that the user knows it is not saved.
    function _notSaved(call, signedOut) {
        if (!call.change) {
            console.debug("Dropped a request made before a switch or a sign-out:", call.method, call.endpoint)
            return
        }
        console.debug(signedOut ? "Not saved, signed out:" : "Not saved, the site was switched:", call.method, call.endpoint)
        changeNotSaved(call.siteName, signedOut)
    }
}

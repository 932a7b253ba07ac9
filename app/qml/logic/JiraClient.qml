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
    // Longest wait for a rate-limited request, and how often one request is retried.
    property int maximumRetryAfterSeconds: 60
    property int maximumRateLimitRetries: 3

    property Component _delayComponent: Component {
        Timer {
            repeat: false
        }
    }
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

    // A rate-limited or unavailable service (429, 503) names its wait: resend() is
    // called after it (capped), at most maximumRateLimitRetries times per call.
    // Whether it will be; call keeps the count. The request is counted in flight
    // while it waits, so the screens keep showing that it is under way.
    function retryWhenLimited(call, res, resend) {
        if (res.status !== 429 && res.status !== 503)
            return false
        const retries = call.rateLimitRetries || 0
        if (retries >= maximumRateLimitRetries)
            return false
        const headers = res.header || res.headers || {}
        const named = Number(headers["retry-after"] !== undefined ? headers["retry-after"] : headers["Retry-After"])
        const seconds = Math.min(maximumRetryAfterSeconds, isFinite(named) && named >= 0 ? named : 5)
        call.rateLimitRetries = retries + 1
        console.debug("Rate limited, retrying", call.endpoint, "in", seconds, "s")
        const delay = _delayComponent.createObject(client, { interval: Math.max(1, seconds * 1000) })
        delay.triggered.connect(() => {
            delay.destroy()
            resend()
            model._uncountRequest()
        })
        model._countRequest()
        delay.start()
        return true
    }
}

.import Daxum 4.0 as Daxum

// State of one request layer (every importing item has its own copy): the requests
// waiting to be sent, in order, the JSON text of requests for debug lines, and the
// reading of unencrypted error replies.

var sendRequestQueue = []

// Fields that carry passwords or session secrets; debug lines show "***" instead.
var redactedFields = ["token", "credentials", "old_credentials", "new_credentials", "oauth_token"]

// Texts longer than this are logged as their beginning and their length (a level's data
// can be megabytes).
var loggedTextLength = 300

// The value as JSON text for a debug line: secrets as "***", long texts shortened.
function redactedText(value) {
    return JSON.stringify(value, function(key, fieldValue) {
        if (redactedFields.indexOf(key) >= 0 && fieldValue !== undefined && fieldValue !== null)
            return "***"
        if (typeof fieldValue === "string" && fieldValue.length > loggedTextLength)
            return fieldValue.slice(0, loggedTextLength) + "... (" + fieldValue.length + " characters)"
        return fieldValue
    })
}

// A user id as the text the server expects in message requests; a missing id stays absent.
function idText(id) {
    return id === undefined || id === null ? undefined : String(id)
}

// The request kit's error code for a reply past its size limit.
var replyTooLargeCode = 299

// An unencrypted reply (status 4xx) as the error reply it is, whatever its body claims:
// only its error code and message are kept.
function plainErrorReply(text) {
    var data = {}
    try {
        var parsed = Daxum.System.parseJson(text)
        if (parsed && parsed.data && typeof parsed.data === "object")
            data = parsed.data
    } catch (error) {
        data = {}
    }
    return {"status": "error", "data": {"code": data.code, "message": data.message}}
}

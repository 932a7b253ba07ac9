// State of one request layer (every importing item has its own copy): the requests
// waiting to be sent, in order, and the JSON text of requests for debug lines.

var sendRequestQueue = []

// Fields that carry passwords or session secrets; debug lines show "***" instead.
var redactedFields = ["token", "credentials", "old_credentials", "new_credentials", "oauth_token"]

function redactedText(value) {
    return JSON.stringify(value, function(key, fieldValue) {
        return redactedFields.indexOf(key) >= 0 && fieldValue !== undefined && fieldValue !== null
            ? "***" : fieldValue
    })
}

// A user id as the text the server expects in message requests; a missing id stays absent.
function idText(id) {
    return id === undefined || id === null ? undefined : String(id)
}

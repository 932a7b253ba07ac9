.pragma library
.import Daxum 4.0 as Daxum

// The body of a level record from the game network: the value its JSON text ("data")
// stands for. A large reply comes with each body read off the GUI thread, hidden under
// `readBodyKey` ({value} or {error}); the first reader takes it, later readers parse the
// text again, so that no two of them share objects.

var readBodyKey = "__levelBody"

// Throws a SyntaxError, as JSON.parse does, when the text is not JSON.
function take(record) {
    var read = Object.getOwnPropertyDescriptor(record, readBodyKey)
    // A key the server sent is enumerable, and never taken for a body read here.
    if (read === undefined || read.enumerable)
        return Daxum.System.parseJson(record.data)
    delete record[readBodyKey]
    if (read.value.error !== undefined)
        throw new SyntaxError("JSON.parse: Parse error (" + read.value.error + ")")
    return read.value.value
}

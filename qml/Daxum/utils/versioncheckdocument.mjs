// Reads a version-check document as data. The document keeps the form of a QML
// document whose root is a VersionCheckDialog that assigns literal values only:
//
//     import Daxum 4.0
//
//     VersionCheckDialog {
//         latestVersionCodeLinux: 12
//         updateUrlLinux: "https://example.org/download"
//         dialogTitle: qsTr("New release")
//     }
//
// Nothing of it is compiled or run: the text is split into names, whole numbers,
// strings and punctuation, and only the version fields below are taken. Any other
// content (bindings, expressions, child objects, unknown or repeated names) makes
// the whole document unreadable.

const platforms = ["IOS", "Android", "Mac", "Windows", "Linux", "QNX", "EmbeddedLinux"]
const numberFields = platforms.map(platform => "latestVersionCode" + platform)
const textFields = platforms.map(platform => "updateUrl" + platform).concat(["dialogTitle", "dialogText"])
const maximumLength = 65536
const escapes = { "n": "\n", "t": "\t", "r": "\r", "b": "\b", "f": "\f", "v": "\v", "0": "\0" }

// In the order they are tried; a header line is an import or pragma before the root.
const patterns = [
    { kind: "space", expression: /\s+|\/\/[^\n]*|\/\*[\s\S]*?\*\//g },
    { kind: "header", expression: /(?:import|pragma)\b[^\n;]*/g },
    { kind: "name", expression: /[A-Za-z_][A-Za-z0-9_]*/g },
    { kind: "number", expression: /-?\d+/g },
    { kind: "string", expression: /"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'/g },
    { kind: "punctuation", expression: /[{}:;()]/g },
]

function matchAt(expression, text, at) {
    expression.lastIndex = at
    const match = expression.exec(text)
    return match && match.index === at ? match[0] : null
}

function unquote(literal) {
    return literal.slice(1, -1).replace(/\\(u[0-9A-Fa-f]{4}|x[0-9A-Fa-f]{2}|[\s\S])/g, (escape, code) => {
        if (code.length > 1)
            return String.fromCharCode(parseInt(code.slice(1), 16))
        return escapes[code] !== undefined ? escapes[code] : code
    })
}

// The tokens of the text, or null when some part of it is none of the patterns.
function tokenize(text) {
    const tokens = []
    let at = 0
    while (at < text.length) {
        let matched = null
        for (const pattern of patterns) {
            if (pattern.kind === "header" && tokens.length > 0)
                continue
            const value = matchAt(pattern.expression, text, at)
            if (value) {
                matched = { kind: pattern.kind, value: value }
                break
            }
        }
        if (!matched)
            return null
        at += matched.value.length
        if (matched.kind !== "space" && matched.kind !== "header")
            tokens.push(matched)
    }
    return tokens
}

// The fields the document assigns, by name; null when the document cannot be read.
export function readVersionCheckDocument(text) {
    if (typeof text !== "string" || text.length > maximumLength)
        return null
    const tokens = tokenize(text)
    if (!tokens)
        return null
    let at = 0
    const take = (kind, value) => {
        const token = tokens[at]
        if (!token || token.kind !== kind || (value !== undefined && token.value !== value))
            return null
        ++at
        return token.value
    }
    const readText = () => {
        const literal = take("string")
        if (literal !== null)
            return unquote(literal)
        if (take("name", "qsTr") === null || take("punctuation", "(") === null)
            return null
        const translated = take("string")
        return translated !== null && take("punctuation", ")") !== null ? unquote(translated) : null
    }
    const readNumber = () => {
        const literal = take("number")
        const value = literal === null ? NaN : Number(literal)
        return value >= -2147483648 && value <= 2147483647 ? value : null
    }

    if (take("name", "VersionCheckDialog") === null || take("punctuation", "{") === null)
        return null
    const fields = {}
    while (take("punctuation", "}") === null) {
        if (take("punctuation", ";") !== null)
            continue
        const name = take("name")
        const isNumber = numberFields.includes(name)
        if (!isNumber && !textFields.includes(name))
            return null
        if (fields.hasOwnProperty(name) || take("punctuation", ":") === null)
            return null
        const value = isNumber ? readNumber() : readText()
        if (value === null)
            return null
        fields[name] = value
    }
    return at === tokens.length ? fields : null
}

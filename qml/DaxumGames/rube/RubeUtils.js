// Conversions from the scene editor's units (metres, radians, y up) to the
// scene's (pixels, degrees, y down), shared by every loader.
.pragma library

function toDegrees(radians) {
    return -radians * 180 / Math.PI
}

// The editor writes a zero vector as the number 0.
function toPoint(vector, pixelsPerMeter) {
    if (vector === 0)
        return Qt.point(0, 0)
    return Qt.point(pixelsPerMeter * vector.x, -(pixelsPerMeter * vector.y))
}

// "d:/test/sub/bla" gives "d:/test/sub/", "d:/test/sub/" gives "d:/test/".
function parentDirectory(path) {
    const withoutLast = String(path).slice(0, -1)
    const slash = withoutLast.lastIndexOf("/")
    return slash < 0 ? "" : withoutLast.slice(0, slash + 1)
}

function customPropertyValue(entry) {
    const valueFields = ["string", "int", "float", "bool", "color", "vec2"]
    for (const field of valueFields) {
        if (entry[field] === undefined)
            continue
        if (field !== "vec2")
            return entry[field]
        return entry.vec2 === 0 ? Qt.point(0, 0) : Qt.point(entry.vec2.x, entry.vec2.y)
    }
    return undefined
}

// The custom properties by name; a later entry of a name replaces an earlier one.
function customPropertiesToObject(customProperties) {
    const result = {}
    for (const entry of customProperties || []) {
        const value = customPropertyValue(entry)
        if (value === undefined)
            console.warn("RubeUtils: Invalid type of custom property " + entry.name)
        else if (entry.name !== undefined)
            result[entry.name] = value
    }
    return result
}

// The first custom property named "qmlType", if any.
function qmlTypeEntry(customProperties) {
    return (customProperties || []).find(entry => entry.name === "qmlType")
}

function isPlainName(name) {
    return typeof name === "string" && /^[A-Za-z0-9_]+$/.test(name)
}

// A path below the assets folder: no scheme, not absolute, no ".." segment.
function isRelativeFile(file) {
    if (typeof file !== "string" || file.length === 0 || file.indexOf(":") >= 0 || /^[\/\\]/.test(file))
        return false
    return file.split(/[\/\\]/).indexOf("..") < 0
}

// Conversions from the scene editor's units (metres, radians, y up) to the
// scene's (pixels, degrees, y down), shared by every loader.
.pragma library

// A value of the scene file as a number the physics world can hold (finite also as a
// 32-bit float); anything else throws, which ends loading with the parser's warning.
function number(value, name) {
    if (typeof value !== "number" || !Number.isFinite(Math.fround(value)))
        throw new TypeError("RUBE value " + name + " is not a finite number")
    return value
}

// A list of the scene file; a text or an object with a length throws.
function array(value, name) {
    if (!Array.isArray(value))
        throw new TypeError("RUBE value " + name + " is not an array")
    return value
}

// An absent list counts as empty.
function optionalArray(value, name) {
    return value === undefined ? [] : array(value, name)
}

// The numbers of two parallel lists of at least `minimum` entries each, as points.
function points(xs, ys, name, minimum, pixelsPerMeter) {
    array(xs, name + ".x")
    array(ys, name + ".y")
    if (xs.length !== ys.length || xs.length < minimum)
        throw new TypeError("RUBE value " + name + " needs two lists of the same length, at least " + minimum)
    const result = []
    for (let i = 0; i < xs.length; i++)
        result.push(Qt.point(number(pixelsPerMeter * number(xs[i], name + ".x"), name + ".x"),
                             number(-pixelsPerMeter * number(ys[i], name + ".y"), name + ".y")))
    return result
}

function toDegrees(radians, name) {
    return number(-number(radians, name) * 180 / Math.PI, name)
}

// The editor writes a zero vector as the number 0.
function toPoint(vector, pixelsPerMeter, name) {
    if (vector === 0)
        return Qt.point(0, 0)
    if (vector === null || typeof vector !== "object")
        throw new TypeError("RUBE value " + name + " is not a vector")
    return Qt.point(number(pixelsPerMeter * number(vector.x, name + ".x"), name + ".x"),
                    number(-(pixelsPerMeter * number(vector.y, name + ".y")), name + ".y"))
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
    for (const entry of optionalArray(customProperties, "customProperties")) {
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
    return optionalArray(customProperties, "customProperties").find(entry => entry && entry.name === "qmlType")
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

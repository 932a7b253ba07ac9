.pragma library

// Logical units per image pixel of a file, read from its folder: files in "+hd2"
// folders hold four pixels per unit, in "+hd" folders two.
function forSource(source) {
    const path = String(source)
    if (path.indexOf("+hd2") >= 0)
        return 0.25
    return path.indexOf("+hd") >= 0 ? 0.5 : 1
}

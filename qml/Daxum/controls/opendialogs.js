.pragma library

// The in-app dialogs open now, each with its window. Of the open dialogs of a window
// the one drawn above the others holds the keyboard.
const entries = []

function add(dialog, window) {
    remove(dialog)
    entries.push({ dialog: dialog, window: window })
}

function remove(dialog) {
    const index = entries.findIndex(entry => entry.dialog === dialog)
    if (index >= 0)
        entries.splice(index, 1)
}

// The open dialog that holds the item (or is it), or null.
function holding(item) {
    for (let current = item; current; current = current.parent) {
        if (entries.some(entry => entry.dialog === current))
            return current
    }
    return null
}

// The open dialog of the window drawn above its other open dialogs, or null.
function topmost(window) {
    let top = null
    for (const entry of entries) {
        if (entry.window === window && (!top || drawnAbove(entry.dialog, top)))
            top = entry.dialog
    }
    return top
}

function ancestry(item) {
    const items = []
    for (let current = item; current; current = current.parent)
        items.unshift(current)
    return items
}

function indexAmong(siblings, item) {
    for (let index = 0; index < siblings.length; ++index) {
        if (siblings[index] === item)
            return index
    }
    return -1
}

// Whether the scene draws `first` above `second`: where their ancestries part, the
// branch of higher z, or of equal z the later child.
function drawnAbove(first, second) {
    const firstLine = ancestry(first)
    const secondLine = ancestry(second)
    let depth = 0
    while (depth < firstLine.length && depth < secondLine.length && firstLine[depth] === secondLine[depth])
        ++depth
    if (depth === 0 || depth === firstLine.length)
        return false
    if (depth === secondLine.length)
        return true
    const firstBranch = firstLine[depth]
    const secondBranch = secondLine[depth]
    if (firstBranch.z !== secondBranch.z)
        return firstBranch.z > secondBranch.z
    const siblings = firstLine[depth - 1].children
    return indexAmong(siblings, firstBranch) > indexAmong(siblings, secondBranch)
}

// Bindings of an editor document to other objects, at most one per target. Each
// importing document owns its own copy; binding expressions are evaluated in that
// document's context, so they may name its properties and ids.

// target object -> its binding object
var _bindingObjects = new Map()
// A name that QML accepts as a property name: a lower-case letter or "_", then letters,
// digits or "_". Checked by character: a pattern match makes objects on every call.
function isIdentifier(name) {
    if (typeof name !== "string" || name === "")
        return false
    for (let i = 0; i < name.length; ++i) {
        const c = name.charCodeAt(i)
        const lowerOrUnderscore = (c >= 97 && c <= 122) || c === 95
        const upperOrDigit = (c >= 65 && c <= 90) || (c >= 48 && c <= 57)
        if (!lowerOrUnderscore && !(i > 0 && upperOrDigit))
            return false
    }
    return true
}

function hasObject(target) {
    return _bindingObjects.has(target)
}

function insertObject(data, target) {
    if (!_bindingObjects.has(target))
        _bindingObjects.set(target, data)
    return _bindingObjects.get(target)
}

function removeObject(target) {
    _bindingObjects.delete(target)
}

function addBindingWhen(target, toProp, value, when) {
    if (hasObject(target) || !isIdentifier(toProp))
        return false
    const text = "import QtQuick; Binding { restoreMode: Binding.RestoreNone; property: \"" + toProp
            + "\"; value: " + value + (when === undefined ? "" : "; when: " + when) + " }"
    const binding = Qt.createQmlObject(text, target, "GUIScript")
    binding.target = target
    insertObject(binding, target)
    return true
}

function addBinding(target, toProp, value) {
    return addBindingWhen(target, toProp, value, undefined)
}

function removeBinding(target) {
    if (!hasObject(target))
        return false
    const binding = _bindingObjects.get(target)
    removeObject(target)
    // Destruction is deferred; the binding must stop writing now.
    binding.target = null
    binding.destroy()
    return true
}

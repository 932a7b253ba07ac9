.pragma library

// The nearest item among `item` and its ancestors whose objectName is `name`, or null.
// Called from a binding, it reads every parent link on the way, so the binding is
// worked out again when one of them changes.
function findNamedAncestor(item, name) {
    for (let current = item; current; current = current.parent) {
        if (current.objectName === name)
            return current
    }
    return null
}

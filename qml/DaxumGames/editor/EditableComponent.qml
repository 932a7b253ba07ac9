import QtQuick
import Daxum

// Declares which properties of its target an item editor may change, grouped and
// with their captions and limits, and turns their values into a flat map and back.
Item {
    id: editableComponent
    objectName: "editableComponent"

    property var target: parent
    property string editableType
    property var editableComponentMetaData: ({ "displayname": editableType })
    property string defaultGroup: editableType
    property var properties
    property var targetEditor: typeof itemEditor !== "undefined" ? itemEditor : null
    property bool external: false
    property int referenceCount: 0
    property string basePath
    property bool keepOneInstanceInMemory: true
    property bool preventStorage: false
    property bool __itemEditorDestroyed: false

    function __editorAvailable() {
        return !__itemEditorDestroyed && !!targetEditor
    }

    // A key names a property when the target gives a defined value for it; other
    // keys name groups.
    function __isProperty(name) {
        return target[name] !== undefined
    }

    // Calls visit(name) for each declared property once, groups flattened. Keys are
    // walked by index: a for-in loop makes objects for every step.
    function __forEachProperty(declarations, visit) {
        if (!declarations || typeof declarations !== "object")
            return
        const names = Object.keys(declarations)
        for (let i = 0; i < names.length; ++i) {
            const name = names[i]
            if (__isProperty(name))
                visit(name)
            else
                __forEachProperty(declarations[name], visit)
        }
    }

    function __urlBasePath() {
        return basePath !== "" ? basePath : FileUtils.getBasePath(target)
    }

    // "#rrggbb", or "#aarrggbb" when the colour is not opaque.
    function __colorText(color) {
        const hex = channel => ("0" + Math.round(channel * 255).toString(16)).slice(-2)
        return "#" + (color.a < 1 ? hex(color.a) : "") + hex(color.r) + hex(color.g) + hex(color.b)
    }

    // Whether a loaded value can be written to a property of the given kind.
    function __fitsKind(kind, value) {
        switch (kind) {
        case "number":
        case "double":
            return typeof value === "number"
        case "boolean":
            return typeof value === "boolean"
        case "string":
        case "url":
        case "point":
        case "color":
            return typeof value === "string"
        case "list":
            return Array.isArray(value)
        default:
            return true
        }
    }

    function toJSON() {
        const flat = {}
        __forEachProperty(properties, function (name) {
            const value = target[name]
            // Script numbers, strings and booleans are stored as they are.
            const kind = typeof value === "object" ? system.typeOf(value) : ""
            if (kind === "url") {
                const text = String(value)
                const base = __urlBasePath()
                const at = base === "" ? -1 : text.indexOf(base)
                flat[name] = at < 0 ? text : text.substring(at + base.length)
            } else if (kind === "color") {
                flat[name] = __colorText(value)
            } else if (kind === "point") {
                flat[name] = value.x + "," + value.y
            } else {
                flat[name] = value
            }
        })
        return system.stringify(flat, [])
    }

    function toJSONMap() {
        return System.parseJson(toJSON())
    }

    function loadFromJSONMap(map) {
        if (!map)
            return
        for (const name in map) {
            const current = target[name]
            if (current === undefined)
                continue
            const kind = system.typeOf(current)
            if (!__fitsKind(kind, map[name])) {
                console.debug("[ItemEditor] ERROR: Value of the wrong kind skipped for property " + name + ": " + JSON.stringify(map[name]))
                continue
            }
            if (kind === "url")
                target[name] = basePath !== "" ? FileUtils.getPathUrl(String(map[name]), basePath)
                                              : FileUtils.getPathUrl(String(map[name]), target)
            else if (kind === "point")
                target[name] = system.pointFFromString(String(map[name]))
            else
                target[name] = map[name]
        }
    }

    Connections {
        target: editableComponent.targetEditor
        ignoreUnknownSignals: true
        function onItemEditorDestroyed() {
            editableComponent.__itemEditorDestroyed = true
        }
    }

    Component.onCompleted: {
        if (external)
            return
        if (__editorAvailable())
            targetEditor.createEditableComponent(editableComponent)
        else
            console.debug("[WARNING] EditableComponent construction without a defined and active ItemEditor. Ensure your Scene knows about the id: itemEditor or provide an explicit targetEditor!")
    }

    // An editor that went first, as it does when the game ends, has dropped every
    // registration itself: nothing to unregister from and nothing to warn about.
    Component.onDestruction: {
        if (external || __itemEditorDestroyed)
            return
        if (__editorAvailable())
            targetEditor.destroyEditableComponent(editableComponent)
        else
            console.debug("[WARNING] EditableComponent Destruction without a defined and active ItemEditor.  Ensure your Scene knows about the id: itemEditor or provide an explicit targetEditor!")
    }
}

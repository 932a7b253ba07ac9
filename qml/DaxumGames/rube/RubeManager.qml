import QtQuick

// Makes the objects of the scene loader, keeping one component per document.
Item {
    id: manager

    // Document URL (as text) → component, kept whether it loaded or not.
    property var components: ({})

    function createObject(qmlPath, parent) {
        const key = String(qmlPath)
        let component = components[key]
        if (!component) {
            component = Qt.createComponent(qmlPath)
            components[key] = component
        }
        if (component.status !== Component.Ready) {
            console.warn("RubeManager: Component for \"" + key + "\" is not ready!")
            console.warn("RubeManager: errorString: " + component.errorString())
            return null
        }
        const object = component.createObject(parent)
        if (!object)
            console.warn("RubeManager: Error creating object from component \"" + key + "\".")
        return object
    }
}

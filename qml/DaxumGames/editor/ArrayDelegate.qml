import QtQuick

// Edits a list of records of numbers: one element panel per entry, each with a
// slider per field; elements are selected, copied, removed and moved in the list
// panel, and every change writes the whole list to the bound targets.
ItemEditorBaseDelegate {
    id: arrayDelegate

    property Component elementDelegate: Component {
        ArrayElementDelegate {}
    }
    property Component contentDelegate: Component {
        ArrayContentDelegate {}
    }
    property var contentObject: null

    // The list panel, made on first need; null when it cannot be made.
    function __content() {
        if (contentObject)
            return contentObject
        if (contentDelegate.status === Component.Error) {
            console.debug("[ArrayDelegate] ERROR: loading component failed:", contentDelegate.errorString())
            return null
        }
        const content = contentDelegate.createObject(arrayDelegate, { elementDelegateComponent: elementDelegate })
        if (!content) {
            console.debug("[ArrayDelegate] ERROR: creating content delegate failed!")
            return null
        }
        content.propMetaData = Qt.binding(() => arrayDelegate.propMetaData)
        content.caption = Qt.binding(() => arrayDelegate.captionName())
        content.listWritten.connect(list => arrayDelegate.modelWrite = list)
        content.repeater.fieldPressed.connect(() => arrayDelegate.reportPressed(true))
        content.repeater.fieldReleased.connect(() => arrayDelegate.reportPressed(false))
        contentObject = content
        return content
    }

    function sameList(first, second) {
        return JSON.stringify(first) === JSON.stringify(second)
    }

    // A list changed outside (a loaded item, code) is shown once control returns to
    // the event loop: writing the bound objects within the change would re-enter the
    // reading of `model`. The bindings rest while the panels change so that no
    // half-built list reaches the bound objects.
    function __showOutsideList() {
        if (!arrayDelegate || !bindingActive || !contentObject || !isDefined(model) || sameList(model, modelWrite))
            return
        bindingActive = false
        contentObject.repeater.model = model
        bindingActive = true
    }

    height: contentObject ? contentObject.height : 0

    onPropMetaDataChanged: __content()

    onInitialValueChanged: {
        const content = __content()
        if (!content)
            return
        content.repeater.model = initialValue
        content.repeater.defaultValueIsSet = true
    }

    onModelChanged: Qt.callLater(__showOutsideList)
}

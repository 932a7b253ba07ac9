import QtQuick
import Daxum
import "ArrayDelegateScript.js" as Script

// The list panel of an array delegate: the caption, the buttons that add, remove and
// move the selected element, and a scrolling area of element panels. Every change
// hands the whole list to `listWritten`.
Item {
    id: content

    property var propMetaData
    property Component elementDelegateComponent
    property string caption
    readonly property alias repeater: elementArea

    signal listWritten(var list)

    component ListButton: SimpleButton {
        width: 25
        height: 25
    }

    width: parent ? parent.width : 0
    height: header.height + viewport.height

    Column {
        id: header
        width: content.width
        spacing: 5

        DelegateCaption {
            delegate: content.parent
            text: content.caption
        }

        Row {
            anchors.horizontalCenter: header.horizontalCenter
            spacing: 5

            ListButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "+"
                onClicked: Script.addElement(elementArea)
            }

            Column {
                ListButton {
                    text: "<"
                    rotation: 90
                    onClicked: Script.moveUp(elementArea)
                }

                ListButton {
                    text: "<"
                    rotation: -90
                    onClicked: Script.moveDown(elementArea)
                }
            }

            ListButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "-"
                onClicked: Script.removeElement(elementArea)
            }
        }
    }

    Flickable {
        id: viewport
        y: header.height
        width: content.width
        height: 200
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentHeight: elementArea.height
        interactive: contentHeight > height

        // The element panels, each placed by its index (a positioner could not
        // reorder them).
        Item {
            id: elementArea

            property int spacing: 6
            // Becomes true once the first value was shown; new panels are made with it.
            property bool defaultValueIsSet: false
            property bool writeData: false
            property var model
            property int selectedItem: -1

            // While a field's slider is held.
            signal fieldPressed
            signal fieldReleased

            // A new element panel for `modelData` at `index`; 0 on failure.
            function addRepeaterModel(index, modelData) {
                if (content.elementDelegateComponent.status === Component.Error) {
                    console.debug("[ArrayContentDelegate] ERROR: loading repeater object failed:",
                                  content.elementDelegateComponent.errorString())
                    return 0
                }
                const element = content.elementDelegateComponent.createObject(elementArea, {
                    width: header.width,
                    spacing: spacing,
                    color: "blue",
                    model: modelData,
                    defaultValueIsSet: defaultValueIsSet,
                    waveIndex: index,
                    repeater: elementArea,
                    propMetaData: content.propMetaData ? content.propMetaData.elementsMetaData : undefined
                })
                if (!element) {
                    console.debug("[ArrayContentDelegate] ERROR: creating repeater object failed!")
                    return 0
                }
                return element
            }

            width: content.width
            height: children.length > 0 ? children.length * (children[0].height + spacing) : 0

            onModelChanged: {
                const entries = model ? model : []
                for (let i = 0; i < entries.length; i++) {
                    if (entries[i] === undefined || entries[i] === null)
                        continue
                    if (i < Script.repeaterElements.length) {
                        Script.repeaterElements[i].currentModelData = entries[i]
                    } else {
                        const element = addRepeaterModel(i, entries[i])
                        if (element)
                            Script.repeaterElements.push(element)
                    }
                }
                while (Script.repeaterElements.length > entries.length)
                    Script.removeLastElement(elementArea)
                writeData = true
            }

            onSelectedItemChanged: {
                if (selectedItem < 0)
                    return
                Script.setSelectedItem(selectedItem, elementArea)
                selectedItem = -1
            }

            onWriteDataChanged: {
                if (!writeData)
                    return
                writeData = false
                content.listWritten(Script.repeaterElements.map(element => element.writeModel))
            }
        }
    }
}

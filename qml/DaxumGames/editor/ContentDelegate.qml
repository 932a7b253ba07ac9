import QtQuick
import Daxum

// The item editor's frame: a header with the previous and next page buttons and
// the title (type and page; a click opens the list of editable types), and below
// it the area that holds the pages.
Item {
    id: contentDelegate
    objectName: "contentDelegate"
    anchors.fill: parent

    property alias groupContainer: groupContainer
    property bool prevButtonVisible: false
    property bool nextButtonVisible: false
    property real __headerHeight: parent ? parent.width / 5 : 0
    property var currentItemEditor: parent
    property var editableTypeList: []

    signal headerPrev()
    signal headerNext()

    readonly property var __labelStyle: currentItemEditor ? currentItemEditor.itemEditorStyle.label : null

    Loader {
        anchors.fill: parent
        sourceComponent: contentDelegate.currentItemEditor ? contentDelegate.currentItemEditor.itemEditorStyle.contentDelegateBackground : null
    }

    Item {
        id: header
        width: parent.width
        height: contentDelegate.__headerHeight

        // The page buttons are made when first shown: an editor of one page never shows them.
        Loader {
            width: header.height
            height: header.height
            visible: contentDelegate.prevButtonVisible
            active: false
            onVisibleChanged: if (visible) active = true
            sourceComponent: SimpleButton {
                objectName: "itemEditorHeader_prevButton"
                text: "<"
                onClicked: contentDelegate.headerPrev()
            }
        }

        MouseArea {
            objectName: "itemEditorHeader_title"
            anchors.horizontalCenter: parent.horizontalCenter
            width: header.height * 2
            height: header.height
            Accessible.role: Accessible.Button
            Accessible.name: typeTitle.text
            Accessible.onPressAction: toggleTypeList()
            onClicked: toggleTypeList()

            function toggleTypeList() {
                contentDelegate.editableTypeList = contentDelegate.currentItemEditor.getAllEditableTypes().slice()
                typeList.visible = !typeList.visible
                typeListContent.active = true
            }

            Text {
                id: typeTitle
                objectName: "itemEditorHeader_type"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1
                text: {
                    const editor = contentDelegate.currentItemEditor
                    if (!editor)
                        return ""
                    return editor.currentMetaData ? String(editor.currentMetaData.displayname) : String(editor.currentEditableType)
                }
                font.pixelSize: Math.max(1, header.height / 3)
                font.family: contentDelegate.__labelStyle ? contentDelegate.__labelStyle.font.family : ""
                color: contentDelegate.__labelStyle ? contentDelegate.__labelStyle.color : "white"
            }

            Text {
                objectName: "itemEditorHeader_group"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                text: contentDelegate.currentItemEditor ? contentDelegate.currentItemEditor.currentGroup : ""
                font.pixelSize: Math.max(1, header.height / 3 - 2)
                font.family: contentDelegate.__labelStyle ? contentDelegate.__labelStyle.font.family : ""
                color: contentDelegate.__labelStyle ? contentDelegate.__labelStyle.color : "white"
            }
        }

        Loader {
            anchors.right: parent.right
            width: header.height
            height: header.height
            visible: contentDelegate.nextButtonVisible
            active: false
            onVisibleChanged: if (visible) active = true
            sourceComponent: SimpleButton {
                objectName: "itemEditorHeader_nextButton"
                text: ">"
                onClicked: contentDelegate.headerNext()
            }
        }
    }

    Item {
        id: groupContainer
        objectName: "itemEditorGroupContainer"
        property var currentItemEditor: contentDelegate.currentItemEditor
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Item {
        id: typeList
        objectName: "itemEditorTypeList"
        anchors.fill: groupContainer
        visible: false

        // Made when first shown: most editors never open the list.
        Loader {
            id: typeListContent
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                Loader {
                    anchors.fill: parent
                    sourceComponent: contentDelegate.currentItemEditor ? contentDelegate.currentItemEditor.itemEditorStyle.contentDelegateTypeList : null
                }

                ListView {
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    spacing: 4
                    model: contentDelegate.editableTypeList
                    delegate: SimpleButton {
                        objectName: "itemEditorTypeButton_" + modelData
                        required property string modelData
                        width: contentDelegate.width - 8
                        text: modelData
                        pixelSize: 12
                        onClicked: {
                            contentDelegate.currentItemEditor.currentEditableType = modelData
                            typeList.visible = false
                        }
                    }
                }
            }
        }
    }
}

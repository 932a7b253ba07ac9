import QtQuick
import Daxum

// Shows a list of texts one after the other in typewriter style, each acknowledged
// with a button; after the last one the dialog hides itself, or starts again with
// dialogTextRepeat.
Item {
    id: gameTextDialog

    property var dialogText: [""]
    property int __index: 0
    property alias dialogTextVisible: typeWriter.typeWriterText
    property alias dialogTextDelay: typeWriter.typeDelay
    property alias text: dialogTextItem
    property bool dialogTextRepeat: false
    property bool showButtonWhenFinished: true
    // The typewriter has no timer before it is complete; it starts typing by itself then.
    property bool _completed: false

    signal dialogTextFinished()
    signal dialogButtonClicked()

    width: 200
    height: 55

    function _textAt(index) {
        const entry = dialogText ? dialogText[index] : undefined
        return entry ? String(entry) : ""
    }

    function _acknowledge() {
        button.visible = false
        __index++
        if (__index >= (dialogText ? dialogText.length : 0)) {
            __index = 0
            if (!dialogTextRepeat) {
                typeWriter.stop()
                visible = false
                dialogButtonClicked()
                return
            }
        }
        typeWriter.textSource = _textAt(__index)
        typeWriter.start()
        dialogButtonClicked()
    }

    onDialogTextChanged: {
        typeWriter.textSource = _textAt(__index)
        if (visible && _completed)
            typeWriter.start()
    }

    Component.onCompleted: _completed = true

    onVisibleChanged: {
        if (!_completed)
            return
        if (!visible)
            typeWriter.pause()
        else if (!typeWriter.finished)
            typeWriter.start()
    }

    TypeWriterItem {
        id: typeWriter
        textSource: gameTextDialog._textAt(0)
        onTypeWriterFinished: {
            gameTextDialog.dialogTextFinished()
            if (gameTextDialog.showButtonWhenFinished)
                button.visible = true
        }
    }

    Text {
        id: dialogTextItem
        x: 5
        y: 5
        width: parent.width - 10
        height: parent.height - 10
        wrapMode: Text.WordWrap
        text: typeWriter.typeWriterText
    }

    GameButton {
        id: button
        width: 32
        height: 32
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: false
        onClicked: gameTextDialog._acknowledge()
    }
}

pragma Singleton
import QtQuick
import "../styles"

// Shows the standard in-app dialogs with one call and one callback: a confirmation,
// a single-line and a multi-line text input. One dialog at a time: a request while
// one is shown is answered at once with false and returns the shown dialog.
Item {
    id: inputDialog

    property Dialog currentDialog: null
    readonly property int noInput: 1
    readonly property int textInputSingleLine: 2
    readonly property int textInputMultiLine: 3

    visible: false

    function confirm(window, text, callback, allowCancel) {
        return _.show(window, text, "", callback, allowCancel, noInput)
    }

    function inputTextSingleLine(window, text, placeholder, callback, allowCancel) {
        return _.show(window, text, placeholder, callback, allowCancel, textInputSingleLine)
    }

    function inputTextMultiLine(window, text, placeholder, callback, allowCancel) {
        return _.show(window, text, placeholder, callback, allowCancel, textInputMultiLine)
    }

    function close() {
        return currentDialog ? currentDialog.close() : false
    }

    QtObject {
        id: _

        function show(window, text, placeholder, callback, allowCancel, inputType) {
            if (inputDialog.currentDialog) {
                if (typeof callback === "function")
                    callback(false)
                return inputDialog.currentDialog
            }
            const dialog = dialogComponent.createObject(window, {
                callback: callback,
                mainWindow: window,
                inputType: inputType,
                placeholderText: placeholder
            })
            inputDialog.currentDialog = dialog
            dialog.title = text === null || text === undefined ? "" : text
            dialog.negativeAction = allowCancel === undefined || allowCancel === null || !!allowCancel
            dialog.open()
            return dialog
        }
    }

    Component {
        id: dialogComponent

        Dialog {
            id: dialog

            property var callback
            property int inputType: inputDialog.noInput
            property string placeholderText: ""
            readonly property Item inputItem: inputType === inputDialog.textInputSingleLine ? textInput : textEdit
            readonly property string inputText: inputItem.text
            readonly property alias confirmText: dialog.titleItem
            // Set once the user has answered, so that the callback runs only once.
            property bool answered: false

            function dp(value) {
                return mainWindow && typeof mainWindow.dp === "function" ? mainWindow.dp(value) : value
            }

            function sp(value) {
                return mainWindow && typeof mainWindow.sp === "function" ? mainWindow.sp(value) : value
            }

            function answer(accepted) {
                if (answered)
                    return
                answered = true
                let text = ""
                if (accepted) {
                    Qt.inputMethod.commit()
                    text = inputItem.text
                }
                close()
                if (typeof callback !== "function")
                    return
                if (accepted)
                    callback(true, text)
                else
                    callback(false)
            }

            outsideTouchable: false
            contentHeight: innerColumn.height

            onAccepted: answer(true)
            onCanceled: answer(false)
            onIsOpenChanged: {
                if (isOpen)
                    return
                if (inputDialog.currentDialog === dialog)
                    inputDialog.currentDialog = null
                // Leaving the application closes the dialog without a choice; the
                // caller still gets its answer.
                if (Qt.application.state !== Qt.ApplicationActive)
                    answer(false)
            }
            onClosed: destroy()

            Column {
                id: innerColumn
                width: parent.width
                padding: dp(Theme.dialog.defaultContentPadding)

                Rectangle {
                    id: input

                    readonly property bool hasFocus: dialog.inputType !== inputDialog.noInput && dialog.isOpen

                    visible: dialog.inputType !== inputDialog.noInput
                    width: innerColumn.width - 2 * innerColumn.padding
                    height: Math.max(dialog.inputItem.implicitHeight,
                                     dialog.inputItem.placeholderTextItem.implicitHeight) + dp(12)
                    color: "white"
                    border.width: 1
                    border.color: Theme.dividerColor
                    radius: dp(4)

                    AppTextEdit {
                        id: textEdit
                        anchors.fill: parent
                        anchors.margins: dp(6)
                        visible: dialog.inputType === inputDialog.textInputMultiLine
                        enabled: dialog.inputType !== inputDialog.noInput
                        focus: input.hasFocus && dialog.inputType === inputDialog.textInputMultiLine
                        font.pixelSize: sp(18)
                        placeholderText: dialog.placeholderText
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    }

                    AppTextInput {
                        id: textInput
                        anchors.fill: parent
                        anchors.margins: dp(6)
                        visible: dialog.inputType === inputDialog.textInputSingleLine
                        enabled: dialog.inputType !== inputDialog.noInput
                        focus: input.hasFocus && dialog.inputType === inputDialog.textInputSingleLine
                        font.pixelSize: sp(18)
                        placeholderText: dialog.placeholderText
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase
                        clip: true
                        onAccepted: dialog.accepted()
                    }
                }
            }
        }
    }
}

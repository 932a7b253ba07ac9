pragma Singleton
import QtQuick

// Opens the platform's own dialogs with one call and one callback. Each pending
// callback is answered only by the completion of its own kind of dialog; a new call
// while one is pending first answers the earlier callback as cancelled.
Item {
    id: nativeDialog

    property var currentCallback: null

    visible: false

    function confirm(title, description, callback, allowCancel) {
        _.open("messageBox", callback)
        nativeUtils.displayMessageBox(title, description, allowCancel === undefined || allowCancel ? 2 : 1)
    }

    function inputText(title, description, placeholder, text, callback, okButtonTitle = "", cancelButtonTitle = "") {
        _.open("textInput", callback)
        nativeUtils.displayTextInput(title, description, placeholder, text, okButtonTitle, cancelButtonTitle)
    }

    function alert(title, description, callback, okButtonTitle = "", cancelButtonTitle = "") {
        _.open("alertDialog", callback)
        nativeUtils.displayAlertDialog(title, description, okButtonTitle, cancelButtonTitle)
    }

    function choose(title, items, callback, cancelable = true) {
        _.open("alertSheet", callback)
        nativeUtils.displayAlertSheet(title, items, cancelable)
    }

    function camera(callback) {
        _.open("cameraPicker", callback)
        nativeUtils.displayCameraPicker()
    }

    function pickDate(callback, initialDate = "", minDate = "", maxDate = "") {
        _.open("datePicker", callback)
        nativeUtils.displayDatePicker(initialDate, minDate, maxDate)
    }

    function pickFile(callback, title = "", path = "", filter = "", selectedFilter = "", selectMultiple = "") {
        _.open("filePicker", callback)
        nativeUtils.displayFilePicker(title, path, filter, selectedFilter, selectMultiple)
    }

    function pickImage(callback, title = "") {
        _.open("imagePicker", callback)
        nativeUtils.displayImagePicker(title)
    }

    QtObject {
        id: _

        property string pendingKind

        // The answer a callback gets when its dialog is given up for a newer one.
        readonly property var cancelledAnswers: ({
            messageBox: [false],
            textInput: [false, ""],
            alertDialog: [false],
            alertSheet: [-1],
            cameraPicker: [false, ""],
            datePicker: [false, new Date(NaN)],
            filePicker: [false, []],
            imagePicker: [false, ""]
        })

        function open(kind, callback) {
            if (nativeDialog.currentCallback)
                answer(pendingKind, cancelledAnswers[pendingKind])
            pendingKind = kind
            nativeDialog.currentCallback = callback
        }

        // The slot is cleared before the callback runs, so a callback may open the
        // next dialog directly.
        function answer(kind, args) {
            const callback = nativeDialog.currentCallback
            if (!callback || kind !== pendingKind)
                return
            nativeDialog.currentCallback = null
            pendingKind = ""
            if (typeof callback === "function")
                callback(...args)
        }
    }

    Connections {
        target: nativeUtils

        function onMessageBoxFinished(accepted) {
            _.answer("messageBox", [accepted])
        }

        function onTextInputFinished(accepted, enteredText) {
            _.answer("textInput", [accepted, enteredText])
        }

        function onAlertDialogFinished(accepted) {
            _.answer("alertDialog", [accepted])
        }

        function onAlertSheetFinished(index) {
            _.answer("alertSheet", [index])
        }

        function onCameraPickerFinished(accepted, path) {
            _.answer("cameraPicker", [accepted, path])
        }

        function onDatePickerFinished(accepted, date) {
            _.answer("datePicker", [accepted, date])
        }

        function onFilePickerFinished(accepted, files) {
            _.answer("filePicker", [accepted, files])
        }

        function onImagePickerFinished(accepted, path) {
            _.answer("imagePicker", [accepted, path])
        }
    }
}

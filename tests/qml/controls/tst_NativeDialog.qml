import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The native dialog singleton against the real desktop dialogs: the calls it makes,
// the answers its callbacks get, and that each callback is answered only by its own
// dialog.
AppTestCase {
    id: testCase
    name: "NativeDialog"

    property var calls: []
    property var shown: []
    // Run while a dialog is open and about to be answered, to open further dialogs then.
    property var whileOpen: null

    Connections {
        target: NativeDialogAnswers

        // The dialog is gone once answered, so what the test looks at is copied now.
        function onAnswering(dialog) {
            testCase.shown.push({
                windowTitle: dialog.windowTitle,
                text: dialog.text,
                informativeText: dialog.informativeText,
                standardButtons: dialog.standardButtons
            })
            const action = testCase.whileOpen
            testCase.whileOpen = null
            if (action)
                action()
        }
    }

    function init() {
        calls = []
        shown = []
        whileOpen = null
        compare(NativeDialogAnswers.pendingCount, 0)
    }

    function record(name) {
        return (...args) => calls.push([name].concat(args))
    }

    readonly property int okButton: 0x400
    readonly property int cancelButton: 0x400000

    function test_confirmButtons_data() {
        return [
            { tag: "allowCancel left out", args: [], buttons: okButton | cancelButton, cancelled: false },
            { tag: "allowCancel true", args: [true], buttons: okButton | cancelButton, cancelled: false },
            { tag: "allowCancel false", args: [false], buttons: okButton, cancelled: true },
            { tag: "allowCancel null", args: [null], buttons: okButton, cancelled: true },
            { tag: "allowCancel 0", args: [0], buttons: okButton, cancelled: true }
        ]
    }

    function test_confirmButtons(data) {
        answerNextDialog(false)
        NativeDialog.confirm("Delete?", "Do you really want to delete this worklog?", record("confirm"), ...data.args)
        compare(shown.length, 1)
        compare(shown[0].text, "Delete?")
        compare(shown[0].informativeText, "Do you really want to delete this worklog?")
        compare(shown[0].standardButtons, data.buttons)
        // choosing the rejecting button: with OK alone that is still no cancel
        compare(calls, [["confirm", data.cancelled]])
        compare(NativeDialog.currentCallback, null)
    }

    function test_confirmWithoutCallback() {
        answerNextDialog(true)
        NativeDialog.confirm("Could not save worklog:", "timeout", null, false)
        compare(shown.length, 1)
        compare(calls, [])
    }

    function test_inputText() {
        answerNextDialog(true, "Fixed the login")
        NativeDialog.inputText("Comment", "", "", "", record("input"), "Save", "Discard")
        compare(shown[0].windowTitle, "Comment")
        compare(calls, [["input", true, "Fixed the login"]])

        // a cancel still passes the field's text
        answerNextDialog(false)
        NativeDialog.inputText("Comment", "What did you do?", "placeholder", "draft", record("cancelled"))
        compare(calls[1], ["cancelled", false, "draft"])
    }

    function test_alert() {
        answerNextDialog(false)
        NativeDialog.alert("Update", "A new version is there", record("alert"), "Update now", "Later")
        compare(shown.length, 1)
        compare(calls, [["alert", false]])
        answerNextDialog(true)
        NativeDialog.alert("Update", "A new version is there", record("alert"))
        compare(calls[1], ["alert", true])
    }

    function test_noDesktopDialogAnswersAtOnce() {
        NativeDialog.choose("Pick one", ["a", "b"], record("choose"))
        NativeDialog.camera(record("camera"))
        compare(shown.length, 0)
        compare(calls, [["choose", -1], ["camera", false, ""]])
    }

    function test_pickDate() {
        answerNextDialog(true, new Date(2024, 4, 3))
        NativeDialog.pickDate(record("date"))
        compare(calls.length, 1)
        compare(calls[0][1], true)
        compare(calls[0][2].getFullYear(), 2024)
        compare(calls[0][2].getMonth(), 4)
        compare(calls[0][2].getDate(), 3)

        // the initial date reaches the calendar
        answerNextDialog(true)
        NativeDialog.pickDate(record("initial"), new Date(2023, 10, 20), new Date(2023, 0, 1), new Date(2023, 11, 31))
        compare(calls[1][2].getFullYear(), 2023)
        compare(calls[1][2].getMonth(), 10)
        compare(calls[1][2].getDate(), 20)
    }

    function test_pickFile() {
        const path = Qt.resolvedUrl("tst_NativeDialog.qml").toString().replace("file://", "")
        answerNextDialog(true, [path])
        NativeDialog.pickFile(record("file"), "Open", "", "QML files (*.qml)")
        compare(shown[0].windowTitle, "Open")
        compare(calls, [["file", true, ["file://" + path]]])
    }

    function test_callbackOpensNextDialog() {
        answerNextDialog(true)
        answerNextDialog(true, "inner text")
        NativeDialog.confirm("Stop timer?", "", accepted => {
            calls.push(["outer", accepted])
            NativeDialog.inputText("Comment", "", "", "", record("inner"))
        })
        compare(calls, [["outer", true], ["inner", true, "inner text"]])
        compare(NativeDialog.currentCallback, null)
    }

    function test_newCallWhilePendingCancelsTheFirst() {
        answerNextDialog(true)
        answerNextDialog(true, "second")
        whileOpen = () => NativeDialog.inputText("Comment", "", "", "", record("second"))
        NativeDialog.confirm("First", "", record("first"))
        // the first callback was answered as cancelled when the second call came, and the
        // first dialog's own later answer reaches neither callback
        compare(calls, [["first", false], ["second", true, "second"]])
    }

    function test_otherDialogKindsDoNotAnswer() {
        answerNextDialog(true)
        // while the confirmation is open, other code opens a choice directly; its
        // answer (-1) must not reach the confirmation's callback
        whileOpen = () => nativeUtils.displayAlertSheet("Direct", ["x"], true)
        NativeDialog.confirm("Own", "", record("confirm"))
        compare(calls, [["confirm", true]])
    }
}

import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The input dialog singleton: one dialog at a time, the callbacks of OK, Cancel, the
// back key, Return and leaving the application, and the dialog's own density.
AppTestCase {
    id: testCase
    name: "InputDialog"

    property var answers: []

    function record() {
        return function() { answers.push(Array.prototype.slice.call(arguments)) }
    }

    function init() {
        answers = []
    }

    function cleanup() {
        ApplicationStateDriver.setState(Qt.ApplicationActive)
        const dialog = InputDialog.currentDialog
        if (dialog) {
            dialog.close()
            tryVerify(() => InputDialog.currentDialog === null)
        }
    }

    function waitUntilShown(dialog) {
        tryCompare(dialog, "opacity", 1)
        tryCompare(dialog.titleItem.parent.parent, "scale", 1)
    }

    function buttons(dialog) {
        const row = dialog.titleItem.parent.children[3]
        return { cancel: row.children[0], ok: row.children[2] }
    }

    function test_confirmAnswers_data() {
        return [
            { tag: "ok", button: "ok", answer: [true, ""] },
            { tag: "cancel", button: "cancel", answer: [false] },
        ]
    }

    function test_confirmAnswers(data) {
        const dialog = InputDialog.confirm(app, "Delete?", record())
        compare(InputDialog.currentDialog, dialog)
        verify(dialog.isOpen)
        compare(dialog.title, "Delete?")
        waitUntilShown(dialog)
        mouseClick(buttons(dialog)[data.button])
        compare(answers, [data.answer])
        compare(InputDialog.currentDialog, null, "cleared as soon as the dialog closes")
        tryVerify(() => Array.prototype.indexOf.call(app.contentItem.children, dialog) < 0,
                  5000, "destroyed after the fade")
        compare(answers.length, 1)
    }

    function test_requestWhileOpenIsAnsweredFalse() {
        const first = InputDialog.confirm(app, "First", record())
        const second = InputDialog.inputTextSingleLine(app, "Second", "", record())
        compare(second, first)
        compare(first.title, "First")
        compare(first.inputType, InputDialog.noInput)
        compare(answers, [[false]], "the refused request is answered at once")
        waitUntilShown(first)
        mouseClick(buttons(first).ok)
        compare(answers, [[false], [true, ""]])
    }

    function test_singleLineReturnActsLikeOk() {
        // In the test's own window, which receives the keys.
        const dialog = InputDialog.inputTextSingleLine(testCase, "Name", "your name", record())
        tryVerify(() => dialog.inputItem.activeFocus)
        compare(dialog.inputItem.placeholderText, "your name")
        typeText("Ada")
        keyClick(Qt.Key_Return)
        compare(answers, [[true, "Ada"]])
    }

    function test_multiLineReturnStartsANewLine() {
        const dialog = InputDialog.inputTextMultiLine(testCase, "Note", "", record())
        tryVerify(() => dialog.inputItem.activeFocus)
        const height = dialog.titleItem.parent.parent.height
        typeText("a")
        keyClick(Qt.Key_Return)
        typeText("b")
        compare(dialog.inputText, "a\nb")
        compare(answers, [])
        tryVerify(() => dialog.titleItem.parent.parent.height > height, 5000, "the box grows with the text")
        waitUntilShown(dialog)
        mouseClick(buttons(dialog).ok)
        compare(answers, [[true, "a\nb"]])
    }

    function test_withoutCancelTheBackKeyIsConsumedSilently() {
        const dialog = InputDialog.confirm(app, "Note", record(), false)
        verify(!dialog.negativeAction)
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        verify(dialog.isOpen)
        compare(answers, [])
    }

    function test_backKeyCancels() {
        InputDialog.confirm(app, "Note", record(), null)
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        compare(answers, [[false]])
    }

    function test_leavingTheApplicationAnswersFalse() {
        const dialog = InputDialog.confirm(app, "Sure?", record())
        ApplicationStateDriver.setState(Qt.ApplicationSuspended)
        verify(!dialog.isOpen)
        compare(InputDialog.currentDialog, null)
        compare(answers, [[false]])
    }

    function test_closeByTheSingleton() {
        verify(!InputDialog.close(), "nothing to close")
        const dialog = InputDialog.confirm(app, "Sure?", record())
        verify(InputDialog.close())
        compare(InputDialog.currentDialog, null)
        compare(answers, [], "the program closed it; no answer is given")
    }

    function test_callbackMayOpenTheNextDialog() {
        let next = null
        const first = InputDialog.confirm(app, "First", function() {
            next = InputDialog.confirm(app, "Second", record())
        })
        waitUntilShown(first)
        mouseClick(buttons(first).ok)
        verify(next !== null && next !== first)
        compare(next.title, "Second")
        verify(first.visible, "the first one still fades out")
    }

    function test_missingTitleHidesTheTitleRow() {
        const dialog = InputDialog.confirm(app, undefined, null)
        compare(dialog.title, "")
        verify(!dialog.titleItem.visible)
        compare(dialog.contentHeight, 2 * dp(Theme.dialog.defaultContentPadding))
    }

    function test_windowWithoutDensityFunctions() {
        const window = createTemporaryObject(plainWindowComponent, testCase)
        const dialog = InputDialog.confirm(window, "Plain", null)
        compare(dialog.contentHeight, 2 * Theme.dialog.defaultContentPadding)
        compare(dialog.contentWidth, Math.min(280, 0.88 * window.width))
    }

    Component {
        id: plainWindowComponent
        Item {
            width: 300
            height: 400
        }
    }

    // However the dialog goes, nothing of it is left catching the input.
    function test_goneDialogLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key", answer: [false] },
            { tag: "ok", way: "ok", answer: [true, "typed"] },
            { tag: "cancel", way: "cancel", answer: [false] },
            { tag: "closed by the singleton", way: "singleton" },
            { tag: "application suspended", way: "application suspended", answer: [false] },
        ]
    }

    function test_goneDialogLeavesNothingBehind(data) {
        const target = createClickTarget()
        const dialog = InputDialog.inputTextSingleLine(app, "Name?", "", record())
        waitUntilShown(dialog)
        dialog.inputItem.text = "typed"
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "ok":
            mouseClick(buttons(dialog).ok)
            break
        case "cancel":
            mouseClick(buttons(dialog).cancel)
            break
        case "singleton":
            InputDialog.close()
            break
        case "application suspended":
            ApplicationStateDriver.setState(Qt.ApplicationSuspended)
            ApplicationStateDriver.setState(Qt.ApplicationActive)
            break
        }
        tryVerify(() => isGone(dialog), 5000, "the dialog is gone")
        compare(InputDialog.currentDialog, null)
        compare(answers, data.answer ? [data.answer] : [])
        verifyClickReaches(target, app.contentItem.width / 2, app.contentItem.height / 2)
    }
}

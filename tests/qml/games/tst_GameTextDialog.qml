import QtQuick
import QtTest
import Daxum
import "../fixture/warnings.js" as Warnings

// Texts typed one after the other, each acknowledged with the dialog's button.
TestCase {
    id: testCase
    name: "GameTextDialog"
    when: windowShown
    width: 300
    height: 200
    visible: true

    property QtObject settings: QtObject {
        property var style: gameStyle
    }

    GameStyle {
        id: gameStyle
    }

    Component {
        id: dialogComponent
        GameTextDialog {
            dialogText: ["A", "B"]
            dialogTextDelay: 5
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A dialog declared as a game declares it writes no warning while it types.
    function init() {
        failOnWarning(Warnings.unexpected)
    }

    function buttonOf(dialog) {
        for (let i = 0; i < dialog.children.length; i++) {
            if (dialog.children[i].width === 32 && dialog.children[i].clicked !== undefined)
                return dialog.children[i]
        }
        return null
    }

    function test_textsInTurn_data() {
        return [
            { tag: "closes after the last text", repeat: false, afterLast: "", visibleAfterLast: false },
            { tag: "starts again", repeat: true, afterLast: "A", visibleAfterLast: true }
        ]
    }

    function test_textsInTurn(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase, { dialogTextRepeat: data.repeat })
        const finished = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "dialogTextFinished" })
        const clicked = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "dialogButtonClicked" })
        const button = buttonOf(dialog)
        compare(Qt.size(dialog.width, dialog.height), Qt.size(200, 55))
        tryVerify(() => button.visible)
        compare(dialog.text.text, "A")
        compare(finished.count, 1)

        mouseClick(button)
        verify(!button.visible)
        compare(dialog.__index, 1)
        compare(clicked.count, 1)
        tryCompare(dialog.text, "text", "B")
        tryVerify(() => button.visible)

        mouseClick(button)
        compare(clicked.count, 2, "raised once for the last click")
        compare(dialog.__index, 0)
        compare(dialog.visible, data.visibleAfterLast)
        tryCompare(dialog.text, "text", data.afterLast)
    }

    // A dialog that closed itself shows nothing until texts are assigned again.
    function test_reopenedAfterClosing() {
        const dialog = createTemporaryObject(dialogComponent, testCase, { dialogText: ["A"] })
        const button = buttonOf(dialog)
        tryVerify(() => button.visible)
        mouseClick(button)
        verify(!dialog.visible)
        dialog.visible = true
        wait(30)
        compare(dialog.text.text, "")
        verify(!button.visible)
        dialog.dialogText = ["C", "D"]
        tryCompare(dialog.text, "text", "C")
    }

    function test_hidingPausesTyping() {
        const dialog = createTemporaryObject(dialogComponent, testCase, { dialogText: ["ABCDEFGHIJ"], dialogTextDelay: 40 })
        tryVerify(() => dialog.dialogTextVisible.length >= 2)
        dialog.visible = false
        const typed = dialog.dialogTextVisible
        verify(typed.length < 10, typed)
        wait(200)
        compare(dialog.dialogTextVisible, typed)
        compare(dialog.text.text, typed)
        dialog.visible = true
        tryCompare(dialog.text, "text", "ABCDEFGHIJ", 2000)
    }

    function test_buttonLeftToTheGame() {
        const dialog = createTemporaryObject(dialogComponent, testCase, { showButtonWhenFinished: false })
        const finished = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "dialogTextFinished" })
        tryCompare(finished, "count", 1)
        verify(!buttonOf(dialog).visible)
    }
}

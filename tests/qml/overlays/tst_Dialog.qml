import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The in-app dialog: its box geometry, opening and closing, buttons, the back key,
// taps outside the box, leaving the application, its place in the window, its
// registration as the window's current input dialog, overlays opened above it and
// the keyboard.
AppTestCase {
    id: testCase
    name: "Dialog"

    property var log: []

    Component {
        id: windowComponent
        QtObject {
            property real width
            property real height: 600
            property var inputDialogSingleton: null
            signal backButtonPressedGlobally(var event)
        }
    }

    Component {
        id: dialogComponent
        Dialog {
            title: "Title"
            onAccepted: testCase.log.push("accepted")
            onCanceled: testCase.log.push("canceled")
            onOpening: testCase.log.push("opening")
            onClosing: testCase.log.push("closing")
            onClosed: testCase.log.push("closed")
        }
    }

    Component {
        id: fixedContentComponent
        Dialog {
            autoSize: true
            Column {
                width: 50
                Rectangle { width: 50; height: dp(200) }
            }
        }
    }

    Component {
        id: underlyingComponent
        MouseArea {
            property int presses: 0
            anchors.fill: parent
            onPressed: presses++
        }
    }

    Component {
        id: hoveredComponent
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    Component {
        id: holderComponent
        Item {
            width: 100
            height: 100
        }
    }

    // An owner that closes its dialog on either answer.
    Component {
        id: openerComponent
        Item {
            property alias dialog: openerDialog
            anchors.fill: parent
            Dialog {
                id: openerDialog
                onAccepted: close()
                onCanceled: close()
            }
        }
    }

    Component {
        id: overlayComponent
        AppOverlay {
            Rectangle {
                anchors.centerIn: parent
                width: 100
                height: 100
            }
        }
    }

    // A page in the test's own window, which receives the keys: a focused field, the
    // dialog declared on the page and a window shortcut on Escape, each counting what
    // reaches it.
    Component {
        id: pageComponent
        Item {
            property alias field: pageField
            property alias dialog: pageDialog
            property var keys: []
            property int fieldReturns: 0
            property int shortcuts: 0
            anchors.fill: parent
            Keys.onPressed: event => keys.push(event.key)

            TextInput {
                id: pageField
                width: 100
                height: 20
                onAccepted: fieldReturns++
            }

            Shortcut {
                sequence: "Escape"
                onActivated: shortcuts++
            }

            Dialog {
                id: pageDialog
                onAccepted: testCase.log.push("accepted")
                onCanceled: testCase.log.push("canceled")
            }
        }
    }

    // A focused field under two dialogs, the second declared above the first.
    Component {
        id: stackedComponent
        Item {
            property alias field: stackedField
            property alias lower: lowerDialog
            property alias upper: upperDialog
            anchors.fill: parent

            TextInput {
                id: stackedField
                width: 100
                height: 20
            }

            Dialog {
                id: lowerDialog
                onAccepted: testCase.log.push("lower accepted")
            }

            Dialog {
                id: upperDialog
                onAccepted: testCase.log.push("upper accepted")
            }
        }
    }

    function init() {
        log = []
    }

    function cleanup() {
        ApplicationStateDriver.setState(Qt.ApplicationActive)
        useLook("desktop")
    }

    function box(dialog) {
        return dialog.titleItem.parent.parent
    }

    function contentArea(dialog) {
        return dialog.titleItem.parent.children[1]
    }

    function buttonRow(dialog) {
        return dialog.titleItem.parent.children[3]
    }

    function openAndWait(dialog) {
        verify(dialog.open())
        tryCompare(dialog, "opacity", 1)
    }

    function backEvent() {
        return { key: Qt.Key_Back, accepted: false }
    }

    function test_geometry_data() {
        return [
            { tag: "narrow", windowWidth: 300, boxWidth: 264, contentHeight: 132 },
            { tag: "wide", windowWidth: 400, boxWidth: 280, contentHeight: 140 },
        ]
    }

    function test_geometry(data) {
        const window = createTemporaryObject(windowComponent, testCase, { width: dp(data.windowWidth) })
        const dialog = createTemporaryObject(dialogComponent, app.contentItem, { mainWindow: window, title: "" })
        compare(dialog.width, dp(data.windowWidth))
        compare(box(dialog).width, dp(data.boxWidth))
        fuzzyCompare(contentArea(dialog).height, dp(data.contentHeight), 0.001)
        fuzzyCompare(box(dialog).height, dp(data.contentHeight) + dp(48) + Theme.dialog.dividerHeight, 0.001)
    }

    function test_autoSizeTakesTheChildrenHeight() {
        const dialog = createTemporaryObject(fixedContentComponent, app.contentItem)
        compare(contentArea(dialog).height, dp(200))
    }

    function test_openAndClose() {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        verify(!dialog.visible)
        verify(!dialog.close(), "closing a closed dialog")
        openAndWait(dialog)
        verify(!dialog.open(), "opening an open dialog")
        tryCompare(box(dialog), "scale", 1)
        verify(dialog.close())
        tryCompare(dialog, "visible", false)
        compare(log, ["opening", "closing", "closed"])
    }

    function test_buttonsReportButDoNotClose() {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        openAndWait(dialog)
        const row = buttonRow(dialog)
        const cancel = row.children[0]
        const ok = row.children[2]
        mouseClick(ok)
        mouseClick(cancel)
        compare(log, ["opening", "accepted", "canceled"])
        verify(dialog.isOpen)
    }

    function test_buttonWidths_data() {
        return [
            { tag: "both", positive: true, negative: true, cancelWidth: 0.5, okWidth: 0.5, divider: true },
            { tag: "ok only", positive: true, negative: false, cancelWidth: 1, okWidth: 1, divider: false },
            { tag: "cancel only", positive: false, negative: true, cancelWidth: 1, okWidth: 1, divider: false },
        ]
    }

    function test_buttonWidths(data) {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem, {
            positiveAction: data.positive,
            negativeAction: data.negative
        })
        openAndWait(dialog)
        const width = box(dialog).width
        const row = buttonRow(dialog)
        compare(row.children[0].width, width * data.cancelWidth)
        compare(row.children[2].width, width * data.okWidth - (data.divider ? 1 : 0))
        compare(row.children[1].visible, data.divider)
        compare(row.children[0].visible, data.negative)
        compare(row.children[2].visible, data.positive)
    }

    function test_androidButtonsTakeTheirLabelWidth() {
        useLook("android")
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        const ok = buttonRow(dialog).children[2]
        compare(ok.width, ok.selfWidth)
        verify(ok.width < box(dialog).width / 2)
    }

    function test_buttonRowWithoutButtons() {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem, {
            positiveAction: false,
            negativeAction: false,
            title: ""
        })
        fuzzyCompare(box(dialog).height, dialog.contentHeight + dp(48) + Theme.dialog.dividerHeight, 0.001)
    }

    function test_backKey_data() {
        return [
            { tag: "with cancel", negative: true, open: true, emitted: ["canceled"], accepted: true },
            { tag: "without cancel", negative: false, open: true, emitted: [], accepted: true },
            { tag: "closed", negative: true, open: false, emitted: [], accepted: false },
            { tag: "window without a modal stack", negative: true, open: true, emitted: ["canceled"],
              accepted: true, ownWindow: true },
        ]
    }

    function test_backKey(data) {
        const window = data.ownWindow ? createTemporaryObject(windowComponent, testCase, { width: 400 }) : app
        const dialog = createTemporaryObject(dialogComponent, app.contentItem,
                                             { negativeAction: data.negative, mainWindow: window })
        if (data.open)
            openAndWait(dialog)
        log = []
        const handled = backEvent()
        handled.accepted = true
        window.backButtonPressedGlobally(handled)
        compare(log, [], "an accepted event is left alone")
        const event = backEvent()
        window.backButtonPressedGlobally(event)
        compare(log, data.emitted)
        compare(event.accepted, data.accepted)
        compare(dialog.isOpen, data.open, "the back key never closes the dialog itself")
    }

    function test_tapOutside_data() {
        return [
            { tag: "closes", outsideTouchable: true },
            { tag: "swallowed", outsideTouchable: false },
        ]
    }

    function test_tapOutside(data) {
        const below = createTemporaryObject(underlyingComponent, app.contentItem)
        const dialog = createTemporaryObject(dialogComponent, app.contentItem, { outsideTouchable: data.outsideTouchable })
        openAndWait(dialog)
        mouseClick(dialog, box(dialog).x + box(dialog).width / 2, box(dialog).y + dp(5))
        verify(dialog.isOpen, "a tap inside the box is swallowed")
        mouseClick(dialog, 3, dialog.height - 3)
        compare(dialog.isOpen, !data.outsideTouchable)
        compare(below.presses, 0)
    }

    function test_leavingTheApplication_data() {
        return [
            { tag: "inactive", state: Qt.ApplicationInactive, closes: false },
            { tag: "hidden", state: Qt.ApplicationHidden, closes: true },
            { tag: "suspended", state: Qt.ApplicationSuspended, closes: true },
        ]
    }

    // On the desktop another window taking the focus makes the application inactive.
    function test_leavingTheApplication(data) {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        openAndWait(dialog)
        ApplicationStateDriver.setState(data.state)
        compare(Qt.application.state, data.state)
        compare(dialog.isOpen, !data.closes)
        if (data.closes)
            tryCompare(dialog, "visible", false)
        compare(log.indexOf("canceled"), -1)
    }

    function test_disabledButtons() {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem, { enabled: false })
        const ok = buttonRow(dialog).children[2]
        verify(!ok.enabled)
        compare(ok.children[2].color, Theme.dialog.buttonTextColorDisabled)
    }

    function test_placedAtTheWindowOrigin() {
        const holder = createTemporaryObject(holderComponent, app.contentItem, { x: 40, y: 70 })
        const dialog = dialogComponent.createObject(holder)
        openAndWait(dialog)
        const origin = dialog.mapToItem(null, 0, 0)
        compare(Qt.point(origin.x, origin.y), Qt.point(0, 0))
        compare(dialog.width, app.width)
        dialog.destroy()
    }

    function test_registersAsCurrentInputDialog() {
        compare(InputDialog.currentDialog, null)
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        openAndWait(dialog)
        compare(InputDialog.currentDialog, dialog)
        const other = createTemporaryObject(dialogComponent, app.contentItem)
        openAndWait(other)
        compare(InputDialog.currentDialog, dialog, "the first open dialog stays registered")
        other.close()
        compare(InputDialog.currentDialog, dialog)
        dialog.close()
        compare(InputDialog.currentDialog, null)

        const destroyed = dialogComponent.createObject(app.contentItem)
        openAndWait(destroyed)
        destroyed.destroy()
        wait(0)
        compare(InputDialog.currentDialog, null)
    }

    // An overlay opened above an open dialog takes the back key first, though the dialog
    // takes no part in the modal stack; the next key goes to the dialog. The dialog is
    // created first, so that its handler hears the key first.
    function test_overlayAboveTheDialogTakesTheBackKeyFirst() {
        const dialog = createTemporaryObject(openerComponent, app.contentItem).dialog
        const overlay = createTemporaryObject(overlayComponent, app.contentItem)
        for (const control of [dialog, overlay]) {
            control.open()
            tryVerify(() => control.isOpen && control.opacity === 1 && !control.isAnimating)
        }
        compare(app.modalStack, [overlay])

        const first = backEvent()
        app.backButtonPressedGlobally(first)
        verify(first.accepted)
        tryVerify(() => !overlay.isOpen && !overlay.visible, 5000, "the overlay closes")
        verify(dialog.isOpen, "the dialog stays open")

        const second = backEvent()
        app.backButtonPressedGlobally(second)
        verify(second.accepted)
        tryVerify(() => !dialog.isOpen, 5000, "the dialog is canceled and closes")
        compare(app.modalStack, [])
    }

    function test_fadeFollowsScaleDuration() {
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        dialog.scaleAnimation.duration = 500
        compare(dialog.opacityAnimation.duration, 300)
    }

    // However the dialog goes, nothing of it is left catching the input.
    function test_goneDialogLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "tap outside", way: "tap outside" },
            { tag: "cancel button", way: "cancel button" },
            { tag: "close", way: "close" },
            { tag: "application hidden", way: "application hidden" },
            { tag: "opener destroyed", way: "opener destroyed" },
        ]
    }

    function test_goneDialogLeavesNothingBehind(data) {
        const target = createClickTarget()
        const opener = createTemporaryObject(openerComponent, app.contentItem)
        const dialog = opener.dialog
        openAndWait(dialog)
        tryCompare(box(dialog), "scale", 1)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "tap outside":
            mouseClick(dialog, 3, dialog.height - 3)
            break
        case "cancel button":
            mouseClick(buttonRow(dialog).children[0])
            break
        case "close":
            dialog.close()
            break
        case "application hidden":
            ApplicationStateDriver.setState(Qt.ApplicationHidden)
            ApplicationStateDriver.setState(Qt.ApplicationActive)
            break
        case "opener destroyed":
            opener.destroy()
            break
        }
        tryVerify(() => isGone(opener) || !dialog.visible, 5000, "the dialog is gone")
        compare(app.inputDialogSingleton.currentDialog, null)
        compare(app.modalStack, [])
        verifyClickReaches(target, app.contentItem.width / 2, app.contentItem.height / 2)
        verifyClickReaches(target, 3, app.contentItem.height - 3)
    }

    // Under an open dialog the window shows no hover state (a row's hover buttons).
    function test_hoverStaysWithTheDialog() {
        const below = createTemporaryObject(hoveredComponent, app.contentItem)
        tryVerify(() => {
            mouseMove(below, 20, 20)
            return below.containsMouse
        }, 5000, "the pointer is over the window's content")
        const dialog = createTemporaryObject(dialogComponent, app.contentItem)
        openAndWait(dialog)
        mouseMove(below, 30, 30)
        mouseMove(below, 40, 40)
        tryVerify(() => !below.containsMouse, 5000, "the dialog takes the hover")
        dialog.close()
        tryCompare(dialog, "visible", false)
        tryVerify(() => {
            mouseMove(below, 50, 50)
            return below.containsMouse
        }, 5000, "the content is hovered again once the dialog is gone")
    }

    function focusedPage() {
        const page = createTemporaryObject(pageComponent, testCase)
        page.field.forceActiveFocus()
        tryVerify(() => page.field.activeFocus, 5000, "the field behind has the keyboard")
        return page
    }

    function test_keys_data() {
        return [
            { tag: "Return presses OK", key: Qt.Key_Return, emitted: ["accepted"], open: true },
            { tag: "Enter presses OK", key: Qt.Key_Enter, emitted: ["accepted"], open: true },
            { tag: "Return without OK", key: Qt.Key_Return, positive: false, emitted: [], open: true },
            { tag: "Escape presses Cancel", key: Qt.Key_Escape, emitted: ["canceled"], open: true },
            { tag: "Escape without Cancel closes", key: Qt.Key_Escape, negative: false, emitted: [], open: false },
            { tag: "Escape without Cancel on a dialog that needs an answer", key: Qt.Key_Escape, negative: false,
              outsideTouchable: false, emitted: [], open: true },
            { tag: "other keys", key: Qt.Key_A, emitted: [], open: true },
            { tag: "Tab", key: Qt.Key_Tab, emitted: [], open: true },
        ]
    }

    // The open dialog takes the keys; nothing reaches the field, the page or the
    // window's shortcut behind it.
    function test_keys(data) {
        const page = focusedPage()
        const dialog = page.dialog
        dialog.positiveAction = data.positive !== false
        dialog.negativeAction = data.negative !== false
        dialog.outsideTouchable = data.outsideTouchable !== false
        openAndWait(dialog)
        verify(dialog.activeFocus, "the open dialog has the keyboard")
        keyClick(data.key)
        compare(log, data.emitted)
        compare(dialog.isOpen, data.open)
        compare(page.keys, [], "no key reaches the page")
        compare(page.field.text, "")
        compare(page.fieldReturns, 0)
        compare(page.shortcuts, 0)
    }

    function test_backKeyGoesOnToTheWindow() {
        const dialog = focusedPage().dialog
        openAndWait(dialog)
        keyClick(Qt.Key_Back)
        compare(log, ["canceled"])
    }

    function test_keyboardGoesBackWhenTheDialogCloses() {
        const page = focusedPage()
        openAndWait(page.dialog)
        verify(!page.field.activeFocus)
        page.dialog.close()
        verify(page.field.activeFocus, "the field has the keyboard again")
        keyClick(Qt.Key_A)
        compare(page.field.text, "a")
        keyClick(Qt.Key_Escape)
        compare(page.shortcuts, 1, "Escape is the window's again")
    }

    // A dialog opened from the answer of another one keeps the keyboard, and the last
    // one to close gives it back to the field.
    function test_dialogOpenedByAnotherKeepsTheKeyboard() {
        const page = focusedPage()
        const next = createTemporaryObject(dialogComponent, page)
        page.dialog.accepted.connect(() => {
            page.dialog.close()
            next.open()
        })
        openAndWait(page.dialog)
        keyClick(Qt.Key_Return)
        verify(next.activeFocus)
        keyClick(Qt.Key_Return)
        compare(log, ["accepted", "opening", "accepted"])
        next.close()
        verify(page.field.activeFocus)
    }

    // Whatever the window below does meanwhile, the open dialog keeps the keyboard; the
    // field that took it last gets it once the dialog has closed.
    function test_itemBelowGetsTheKeyboardOnlyAfterTheDialog() {
        const page = createTemporaryObject(pageComponent, testCase)
        openAndWait(page.dialog)
        page.field.forceActiveFocus()
        verify(page.dialog.activeFocus, "the dialog kept the keyboard")
        keyClick(Qt.Key_Return)
        compare(log, ["accepted"])
        compare(page.fieldReturns, 0)
        page.dialog.close()
        verify(page.field.activeFocus, "the field has the keyboard it took")
        keyClick(Qt.Key_A)
        compare(page.field.text, "a")
    }

    function test_dialogOnTopHoldsTheKeyboard_data() {
        return [
            { tag: "the lower one opened last", order: ["upper", "lower"] },
            { tag: "the upper one opened last", order: ["lower", "upper"] }
        ]
    }

    // Of two open dialogs the one drawn on top has the keyboard, whichever opened
    // last; when it closes the other one has it, then the field.
    function test_dialogOnTopHoldsTheKeyboard(data) {
        const page = createTemporaryObject(stackedComponent, testCase)
        page.field.forceActiveFocus()
        for (const name of data.order)
            openAndWait(page[name])
        verify(page.upper.activeFocus, "the dialog on top has the keyboard")
        keyClick(Qt.Key_Return)
        compare(log, ["upper accepted"])
        page.upper.close()
        verify(page.lower.activeFocus, "the dialog left open has the keyboard")
        keyClick(Qt.Key_Return)
        compare(log, ["upper accepted", "lower accepted"])
        page.lower.close()
        verify(page.field.activeFocus, "the field has the keyboard again")
    }
}

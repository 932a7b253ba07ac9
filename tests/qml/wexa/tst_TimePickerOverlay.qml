import QtQuick
import QtTest
import Daxum
import "../fixture"
import "../../../app/qml/components"

// The wheel dialog: its results change only on OK; every way of closing the dialog
// closes the overlay too.
AppTestCase {
    id: testCase
    name: "TimePickerOverlay"

    property int durationChanges: 0

    Component {
        id: overlayComponent
        TimePickerOverlay {
            onCountDownDurationChanged: testCase.durationChanges++
        }
    }

    function init() {
        durationChanges = 0
    }

    function findItem(item, test) {
        if (test(item))
            return item
        for (const child of Array.prototype.slice.call(item.children)) {
            const found = findItem(child, test)
            if (found)
                return found
        }
        return null
    }

    function dialogOf(overlay) {
        return findItem(overlay, item => item.canceled !== undefined && item.accepted !== undefined
                                         && item.isOpen !== undefined)
    }

    function button(overlay, text) {
        return findItem(dialogOf(overlay), item => item.text === text && item.clicked !== undefined)
    }

    function wheel(overlay, key) {
        const row = overlay.datePicker.children[0]
        tryVerify(() => row.visible, 5000, "the wheels are built")
        return Array.prototype.slice.call(row.children).find(child => child.tumblerKey === key)
    }

    function openOverlay(mode) {
        const overlay = createTemporaryObject(overlayComponent, testCase, { "datePicker.datePickerMode": mode })
        overlay.open()
        tryVerify(() => overlay.isOpen && dialogOf(overlay).isOpen)
        tryCompare(dialogOf(overlay).children[2], "scale", 1)
        return overlay
    }

    function test_okTakesTheWheels() {
        const overlay = openOverlay(3)
        wheel(overlay, "hour").currentIndex = 14
        wheel(overlay, "minute").currentIndex = 35
        verify(overlay.selectedTime === undefined, "nothing before the first OK")
        mouseClick(button(overlay, "OK"))
        compare(overlay.selectedTime.getHours(), 14)
        compare(overlay.selectedTime.getMinutes(), 35)
        tryCompare(overlay, "isOpen", false)
        verify(!dialogOf(overlay).isOpen)
    }

    function test_cancelAndOutsideKeepTheResults_data() {
        return [
            { tag: "Cancel", close: (overlay, dialog) => mouseClick(button(overlay, "Cancel")) },
            { tag: "click outside", close: (overlay, dialog) => mouseClick(dialog, 3, dialog.height - 3) }
        ]
    }

    function test_cancelAndOutsideKeepTheResults(data) {
        const overlay = openOverlay(4)
        wheel(overlay, "hour").currentIndex = 2
        mouseClick(button(overlay, "OK"))
        tryCompare(overlay, "isOpen", false)
        compare(overlay.countDownDuration, 120)
        overlay.open()
        tryVerify(() => overlay.isOpen && dialogOf(overlay).isOpen)
        tryCompare(dialogOf(overlay).children[2], "scale", 1)
        wheel(overlay, "hour").currentIndex = 5
        data.close(overlay, dialogOf(overlay))
        tryCompare(overlay, "isOpen", false)
        verify(!dialogOf(overlay).isOpen)
        compare(overlay.countDownDuration, 120)
        compare(durationChanges, 1)
    }

    function test_okOnTheStoredDurationRaisesNoChange() {
        const overlay = openOverlay(4)
        wheel(overlay, "minute").currentIndex = 45
        mouseClick(button(overlay, "OK"))
        tryCompare(overlay, "isOpen", false)
        overlay.open()
        tryVerify(() => overlay.isOpen && dialogOf(overlay).isOpen)
        mouseClick(button(overlay, "OK"))
        tryCompare(overlay, "isOpen", false)
        compare(overlay.countDownDuration, 45)
        compare(durationChanges, 1)
    }
}

import QtQuick
import QtTest
import Daxum
import "../fixture"
import "../../../app/qml/components"

// The wheel sheet: "Done" reports before the sheet closes, "Cancel" reports nothing,
// and the values follow the wheels either way.
AppTestCase {
    id: testCase
    name: "DatePickerOverlay"

    property var finishedWhileOpen: []

    Component {
        id: sheetComponent
        DatePickerOverlay {
            id: sheet
            onPickerFinished: testCase.finishedWhileOpen.push(sheet.visible)
        }
    }

    function init() {
        finishedWhileOpen = []
    }

    function findButton(item, text) {
        if (item.text === text && item.clicked !== undefined)
            return item
        for (const child of Array.prototype.slice.call(item.children)) {
            const found = findButton(child, text)
            if (found)
                return found
        }
        return null
    }

    function wheel(sheet, key) {
        const row = sheet.datePicker.children[0]
        tryVerify(() => row.visible, 5000, "the wheels are built")
        return Array.prototype.slice.call(row.children).find(child => child.tumblerKey === key)
    }

    function openSheet(properties) {
        const sheet = createTemporaryObject(sheetComponent, testCase, properties)
        sheet.open()
        tryVerify(() => sheet.visible && sheet.contentItem.y === sheet.height - sheet.modalHeight)
        return sheet
    }

    function test_cancelReportsNothingButKeepsTheTurnedWheels_data() {
        return [
            { tag: "duration", mode: 4, key: "hour", index: 2, read: sheet => sheet.countDownDuration, value: 120 },
            { tag: "date and time", mode: 1, key: "hour", index: 7, read: sheet => sheet.selectedDate.getHours(), value: 7 }
        ]
    }

    function test_cancelReportsNothingButKeepsTheTurnedWheels(data) {
        const sheet = openSheet({ "datePicker.datePickerMode": data.mode })
        wheel(sheet, data.key).currentIndex = data.index
        compare(data.read(sheet), data.value)
        mouseClick(findButton(sheet, "Cancel"))
        tryCompare(sheet, "visible", false)
        compare(finishedWhileOpen, [])
        compare(data.read(sheet), data.value)
    }

    function test_doneWithoutTurningReportsWhileOpen() {
        const sheet = openSheet({ "datePicker.datePickerMode": 4, countDownDuration: 90 })
        mouseClick(findButton(sheet, "Done"))
        compare(finishedWhileOpen, [true])
        compare(sheet.countDownDuration, 90)
        tryCompare(sheet, "visible", false)
    }

    function test_sheetHoldsBarAndWheels() {
        const sheet = openSheet({ "datePicker.datePickerMode": 4 })
        const done = findButton(sheet, "Done")
        compare(sheet.modalHeight, sheet.datePicker.height + done.height + NativeUtils.safeAreaInsets.bottom)
        verify(done.fontBold)
        compare(sheet.datePicker.mapToItem(sheet.contentItem, 0, 0).y + sheet.datePicker.height,
                sheet.modalHeight - NativeUtils.safeAreaInsets.bottom)
    }
}

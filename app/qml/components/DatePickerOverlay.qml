import QtQuick
import Daxum

// A sheet from the bottom of the window with wheels and a bar with "Cancel" and
// "Done". The values are the picker's own: they follow the wheels also when the
// sheet is then cancelled, so a user that must ignore cancelled turns acts only on
// pickerFinished.
AppModal {
    id: overlay

    readonly property alias datePicker: picker
    property alias selectedDate: picker.selectedDate
    property alias countDownDuration: picker.countDownDuration

    // "Done" was pressed; the sheet closes right after the handlers ran.
    signal pickerFinished()

    fullscreen: false
    modalHeight: picker.height + bar.height + NativeUtils.safeAreaInsets.bottom

    Item {
        id: bar
        width: parent.width
        height: Math.max(cancelButton.height, doneButton.height)

        AppButton {
            id: cancelButton
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: "Cancel"
            onClicked: overlay.close()
        }

        AppButton {
            id: doneButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            fontBold: true
            text: "Done"
            onClicked: {
                overlay.pickerFinished()
                overlay.close()
            }
        }
    }

    DatePicker {
        id: picker
        width: parent.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: NativeUtils.safeAreaInsets.bottom
    }
}

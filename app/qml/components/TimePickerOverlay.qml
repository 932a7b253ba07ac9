import QtQuick
import Daxum

// A centred dialog with wheels and the dialog's Cancel and OK buttons. The results
// are taken from the wheels only on OK; every other way of closing the dialog
// (Cancel, a click outside, the back button, the application going away) closes
// the overlay and keeps them.
AppOverlay {
    id: overlay

    readonly property alias datePicker: picker
    // The picker's date-time at the last OK; unset until then.
    property var selectedTime
    // The picker's duration in minutes at the last OK.
    property int countDownDuration: 0

    useSafeArea: false
    // The dialog darkens the window itself.
    backgroundItem: null
    openAnimation: ScriptAction {
        script: dialog.open()
    }
    closeAnimation: ScriptAction {
        script: dialog.close()
    }

    Dialog {
        id: dialog
        contentHeight: picker.height

        onIsOpenChanged: {
            if (!isOpen && overlay.isOpen)
                overlay.close()
        }
        onCanceled: close()
        onAccepted: {
            overlay.selectedTime = new Date(picker.selectedDate.getTime())
            overlay.countDownDuration = picker.countDownDuration
            close()
        }

        DatePicker {
            id: picker
            width: parent.width
        }
    }
}

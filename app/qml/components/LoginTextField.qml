import QtQuick
import Daxum

// A text field of the sign-in form.
AppTextField {
    implicitHeight: font.pixelSize * 2.5
    borderWidth: dp(1)
    borderColor: "white"
}

import QtQuick
import "../styles"

// A plain single-line text input with a placeholder and the themed cursor.
TextInput {
    id: input

    property alias placeholderText: hint.text
    property alias placeholderColor: hint.color
    readonly property alias placeholderTextItem: hint
    property color cursorColor: Theme.inputCursorColor
    property int fontSize: Theme.isAndroid ? 18 : 17
    property alias hintText: hint.text
    property alias hintColor: hint.color

    height: font.pixelSize * (Theme.isAndroid ? 2 : 2.5)
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: sp(fontSize)
    cursorDelegate: AppCursorDelegate {
        cursorColor: input.cursorColor
    }

    HintText {
        id: hint
        verticalAlignment: Text.AlignVCenter
    }
}

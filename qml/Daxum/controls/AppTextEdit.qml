import QtQuick
import "../styles"

// A multi-line text edit with a placeholder and the themed cursor that can keep its
// cursor on screen by scrolling a surrounding flickable.
TextEdit {
    id: edit

    property alias placeholderText: hint.text
    property alias placeholderColor: hint.color
    readonly property alias placeholderTextItem: hint
    property color cursorColor: Theme.inputCursorColor
    property int fontSize: Theme.isAndroid ? 18 : 17
    property alias hintText: hint.text
    property alias hintColor: hint.color
    property Flickable flickable: null
    property bool cursorInView: false
    property real cursorInViewTopPadding: 0
    property real cursorInViewBottomPadding: 0

    height: font.pixelSize * (Theme.isAndroid ? 2 : 2.5)
    verticalAlignment: Text.AlignTop
    font.pixelSize: sp(fontSize)
    cursorDelegate: AppCursorDelegate {
        cursorColor: edit.cursorColor
    }

    // Scrolls the flickable so that the rectangle (in the edit's coordinates, the edit
    // being the flickable's content at its top) lies within the padded view.
    function ensureVisible(cursor) {
        if (!flickable)
            return
        if (flickable.contentY > 0 && flickable.contentY >= cursor.y - cursorInViewTopPadding)
            flickable.contentY = Math.max(0, cursor.y - cursorInViewTopPadding)
        else if (flickable.contentY + flickable.height - cursorInViewBottomPadding <= cursor.y + cursor.height)
            flickable.contentY = cursor.y + cursor.height - flickable.height + cursorInViewBottomPadding
    }

    onCursorRectangleChanged: {
        if (cursorInView)
            ensureVisible(cursorRectangle)
    }

    Component.onCompleted: {
        if (cursorInView && !flickable)
            console.error("Property cursorInView set with no flickable defined in AppTextEdit. Set the flickable property of the AppTextEdit, to keep the cursor in view!")
    }

    Connections {
        target: edit.flickable

        function onHeightChanged() {
            edit.ensureVisible(edit.cursorRectangle)
        }
    }

    HintText {
        id: hint
        anchors.topMargin: edit.topPadding
        anchors.bottomMargin: edit.bottomPadding
        anchors.leftMargin: edit.leftPadding
        anchors.rightMargin: edit.rightPadding
    }
}

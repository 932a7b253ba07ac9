import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../styles/effects"

// The single-line text field: platform look, input modes that preset placeholder,
// validator, echo mode and buttons, a clear and a show-password button, and a click
// mode for fields that a picker fills.
TextField {
    id: field

    readonly property int inputModeDefault: 0
    readonly property int inputModeUsername: 1
    readonly property int inputModeEmail: 2
    readonly property int inputModeUrl: 3
    readonly property int inputModePassword: 4

    property alias textColor: field.color
    property color placeholderColor: Theme.placeholderTextColor
    property color backgroundColor: Theme.isAndroid ? "transparent"
                                    : Theme.isDesktop ? Theme.secondaryBackgroundColor
                                    : Theme.backgroundColor
    property real borderWidth: 0
    property color borderColor: Theme.dividerColor
    property real radius: 0
    property color cursorColor: Theme.inputCursorColor
    property color underlineColor: activeFocus ? cursorColor : placeholderColor
    property bool clearsOnBeginEditing: false
    property bool showClearButton: inputMode !== inputModeDefault && inputMode !== inputModePassword
    property alias clearButton: clearButton
    property bool clickEnabled: false
    property int inputMode: inputModeDefault
    property bool passwordVisible: false
    property bool showPasswordVisibleButton: inputMode === inputModePassword
    property alias passwordVisibleButton: passwordVisibleButton

    property RegularExpressionValidator emailValidator: RegularExpressionValidator {
        regularExpression: /\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*/
    }
    // An address may start with its scheme ("https://").
    property RegularExpressionValidator urlValidator: RegularExpressionValidator {
        regularExpression: /([a-zA-Z][-a-zA-Z0-9+.]*:\/\/)?[-a-zA-Z0-9@:%._\+~#=]{1,256}\.[a-zA-Z0-9()]{1,6}\b([-a-zA-Z0-9()@:%_\+.~#?&\/\/=]*)/
    }

    signal clicked()

    implicitHeight: font.pixelSize * (Theme.isAndroid ? 2 : 2.5)
    height: implicitHeight
    color: Theme.colors.textColor
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.isAndroid ? sp(18) : sp(14)
    font.family: Theme.normalFont.name
    font.bold: false
    placeholderText: _.placeholders[inputMode] || ""
    placeholderTextColor: placeholderColor
    selectionColor: Theme.inputSelectionColor
    selectByMouse: true
    echoMode: inputMode === inputModePassword && !passwordVisible ? TextInput.Password : TextInput.Normal
    readOnly: clickEnabled
    validator: inputMode === inputModeEmail ? emailValidator
               : inputMode === inputModeUrl ? urlValidator
               : null
    cursorDelegate: AppCursorDelegate {
        cursorColor: field.cursorColor
    }
    topPadding: 4
    bottomPadding: 4
    leftPadding: _.sideInset
    rightPadding: _.sideInset + clearButton.visibleWidth + passwordVisibleButton.visibleWidth

    background: Rectangle {
        color: field.backgroundColor
        border.width: field.borderWidth
        border.color: field.borderColor
        radius: field.radius

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(1, field.activeFocus ? dp(2) : dp(1))
            color: field.underlineColor
            visible: Theme.isAndroid && field.backgroundColor.a === 0 && field.borderWidth === 0
        }
    }

    onActiveFocusChanged: {
        if (activeFocus && clearsOnBeginEditing)
            text = ""
    }

    QtObject {
        id: _

        readonly property var placeholders: ["", "Username", "Email", "Url", "Password"]
        readonly property real sideInset: Theme.isDesktop ? dp(10) : 4
    }

    // The buttons act on press: over a focused text field a mouse area may get no
    // click or release.
    IconButton {
        id: clearButton

        readonly property real visibleWidth: visible ? width - dp(15) : 0

        anchors.right: parent.right
        anchors.rightMargin: -dp(5)
        anchors.verticalCenter: parent.verticalCenter
        visible: field.showClearButton && field.activeFocus && field.displayText !== ""
        iconType: Theme.isAndroid ? "clear" : Theme.isIos ? IconType.timescircle : IconType.times
        iconTextItem.font.family: Theme.isAndroid ? Theme.androidIconFont.name : Theme.iconFont.name
        color: field.placeholderColor

        onPressed: {
            Qt.inputMethod.reset()
            field.text = ""
        }
    }

    IconButton {
        id: passwordVisibleButton

        readonly property real visibleWidth: visible ? width - dp(15) : 0

        anchors.right: parent.right
        anchors.rightMargin: -dp(5)
        anchors.verticalCenter: parent.verticalCenter
        visible: field.inputMode === field.inputModePassword && field.showPasswordVisibleButton
        iconType: field.passwordVisible ? IconType.eyeslash : IconType.eye
        color: Theme.tintColor

        onPressed: field.passwordVisible = !field.passwordVisible
    }

    RippleMouseArea {
        anchors.fill: parent
        enabled: field.clickEnabled
        onClicked: field.clicked()
    }
}

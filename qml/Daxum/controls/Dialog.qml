import QtQuick
import DaxumInternal 4
import "../styles"
import "opendialogs.js" as OpenDialogs

// The in-app dialog: a dimmed, input-blocking layer over the window with a centred box
// of title, content and up to two text buttons. The buttons only report the choice;
// the owner closes the dialog. It closes by itself on a tap outside the box and when
// the application leaves the foreground, and turns the back key into `canceled`.
// While open it is the window's current input dialog, so the navigation leaves the
// back key to it. It takes no part in the window's modal stack, but leaves the back key
// to an overlay opened after it, the stack's last entry, which answers it first.
// While open it holds the keyboard, so that no key reaches the window below: Return
// and Enter press the positive button, Escape the negative one (or closes the dialog
// where a tap outside would); the back key goes on to the window. An item below that
// takes the keyboard meanwhile gets it only once the dialog has closed; of dialogs
// open at once, the one drawn on top holds it. Closing gives the keyboard to the next
// open dialog, or else back to the item that had it (or last asked for it).
FocusScope {
    id: dialog

    property alias title: titleText.text
    readonly property alias titleItem: titleText
    property bool positiveAction: true
    property bool negativeAction: true
    property alias positiveActionLabel: okButton.text
    property alias negativeActionLabel: cancelButton.text
    property var mainWindow: null
    property bool isOpen: false
    property bool outsideTouchable: true
    readonly property alias scaleAnimation: scaleAnimation
    readonly property alias opacityAnimation: opacityAnimation
    property bool autoSize: false
    property alias titleDividerVisible: titleDivider.visible
    property Item backgroundItem: Rectangle {
        anchors.fill: parent
        color: Theme.dialog.overlayColor
    }
    default property alias contentItems: contentContainerItem.children
    property real contentWidth: Math.min(dp(280), 0.88 * width)
    property real contentHeight: Math.min(dp(140), 0.44 * width)

    readonly property var _mainWindow: mainWindow || (typeof getApplication === "function" ? getApplication() : null)
    readonly property alias absPos: _.absPos

    signal accepted()
    signal canceled()
    signal opening()
    signal closing()
    signal closed()

    function open() {
        if (isOpen)
            return false
        isOpen = true
        content.scale = 1
        return true
    }

    function close() {
        if (!isOpen)
            return false
        Qt.inputMethod.hide()
        isOpen = false
        content.scale = 0
        return true
    }

    // The keyboard, handed on by a dialog above that closed, with the item that gets it
    // once every dialog has closed (if that dialog knew one).
    function _receiveKeyboard(owner) {
        if (owner)
            _.keyboardOwner = owner
        forceActiveFocus()
    }

    x: _.absPos.x
    y: _.absPos.y
    z: 1
    width: _mainWindow ? (_mainWindow.contentWidth || _mainWindow.width) : 0
    height: _mainWindow ? (_mainWindow.contentHeight || _mainWindow.height) : 0
    opacity: isOpen ? 1 : 0
    visible: opacity !== 0

    Behavior on opacity {
        NumberAnimation {
            id: opacityAnimation
            duration: Math.floor(150 / 250 * scaleAnimation.duration)
            easing.type: Easing.InOutQuad
            onRunningChanged: {
                if (!running && dialog.opacity === 0)
                    dialog.closed()
            }
        }
    }

    onIsOpenChanged: {
        if (isOpen) {
            _.register()
            _.takeKeyboard()
            opening()
        } else {
            _.unregister()
            _.returnKeyboard()
            closing()
        }
    }

    // Escape is the dialog's, not a shortcut of the window's.
    Keys.onShortcutOverride: event => event.accepted = isOpen && event.key === Qt.Key_Escape
    Keys.onPressed: event => _.handleKey(event)

    // The position is taken once, while the dialog still lies at its parent's origin.
    onVisibleChanged: _.absPos = visible ? mapFromItem(null, 0, 0) : Qt.point(0, 0)

    onBackgroundItemChanged: _.placeBackground()
    Component.onCompleted: _.placeBackground()
    Component.onDestruction: _.unregister()

    Item {
        id: backgroundItemSlot
        anchors.fill: parent
    }

    // Takes the pointer's hover too: the window below shows no hover state under it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (dialog.outsideTouchable)
                dialog.close()
        }
    }

    Rectangle {
        id: content
        anchors.centerIn: parent
        width: dialog.contentWidth
        height: contentContainerItem.height + cancelButton.height
                + (titleText.visible ? titleText.height : 0) + Theme.dialog.dividerHeight
        color: Theme.dialog.backgroundColor
        radius: dp(Theme.dialog.radius)
        scale: 0

        Behavior on scale {
            NumberAnimation {
                id: scaleAnimation
                duration: 250
                easing.type: Easing.OutBack
            }
        }

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: contentColumn
            width: dialog.contentWidth
            height: content.height

            AppText {
                id: titleText
                width: parent.width
                visible: text !== ""
                color: Theme.dialog.titleColor
                font.pixelSize: sp(Theme.dialog.titleTextSize)
                font.bold: Theme.dialog.titleBold
                horizontalAlignment: Theme.isIos ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                padding: dp(Theme.dialog.defaultContentPadding)
                bottomPadding: titleDivider.visible ? padding : 0

                Rectangle {
                    id: titleDivider
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.dialog.dividerHeight
                    color: Theme.dialog.dividerColor
                    visible: Theme.dialog.titleDividerVisible
                }
            }

            Item {
                id: contentContainerItem
                width: parent.width
                height: dialog.autoSize ? childrenRect.height : dialog.contentHeight
            }

            Rectangle {
                id: buttonDivider
                width: parent.width
                height: Theme.dialog.dividerHeight
                color: Theme.dialog.dividerColor
            }

            Row {
                anchors.right: parent.right
                height: cancelButton.height

                DialogButton {
                    id: cancelButton
                    text: qsTr("Cancel")
                    visible: dialog.negativeAction
                    enabled: dialog.enabled
                    width: Theme.isAndroid ? selfWidth : _.buttonWidth
                    onClicked: dialog.canceled()
                }

                Rectangle {
                    id: innerDivider
                    width: Theme.dialog.dividerHeight
                    height: parent.height
                    color: Theme.dialog.dividerColor
                    visible: _.bothButtons
                }

                DialogButton {
                    id: okButton
                    text: qsTr("OK")
                    visible: dialog.positiveAction
                    enabled: dialog.enabled
                    width: Theme.isAndroid ? selfWidth : _.buttonWidth - (_.bothButtons ? 1 : 0)
                    onClicked: dialog.accepted()
                }
            }
        }
    }

    Connections {
        target: dialog._mainWindow
        ignoreUnknownSignals: true
        function onBackButtonPressedGlobally(event) {
            if (event.accepted || !dialog.isOpen || _.overlayAbove())
                return
            if (dialog.negativeAction)
                dialog.canceled()
            event.accepted = true
        }
    }

    Connections {
        target: dialog.Window.window
        enabled: dialog.isOpen
        function onActiveFocusItemChanged() {
            _.keepKeyboard()
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (_.leavesApplication(Qt.application.state))
                dialog.close()
        }
    }

    QtObject {
        id: _

        property point absPos: Qt.point(0, 0)
        readonly property bool bothButtons: dialog.positiveAction && dialog.negativeAction
        readonly property real buttonWidth: bothButtons ? dialog.contentWidth / 2 : dialog.contentWidth
        readonly property var inputDialogSingleton: dialog._mainWindow ? dialog._mainWindow.inputDialogSingleton : null
        // The overlays open when the dialog opened: they lie below it.
        property var overlaysBelow: []
        // The item that had the keyboard when the dialog opened.
        property Item keyboardOwner: null

        // On the desktop another window taking the focus makes the application
        // inactive; only hiding or suspending it takes the user away from the dialog.
        function leavesApplication(state) {
            if (state === Qt.ApplicationActive)
                return false
            const desktop = System.desktopPlatform
            return !desktop || state === Qt.ApplicationHidden || state === Qt.ApplicationSuspended
        }

        function modalStack() {
            const window = dialog._mainWindow
            return window && Array.isArray(window.modalStack) ? window.modalStack : []
        }

        function overlayAbove() {
            const stack = modalStack()
            return stack.length > 0 && overlaysBelow.indexOf(stack[stack.length - 1]) < 0
        }

        function register() {
            overlaysBelow = modalStack().slice()
            OpenDialogs.add(dialog, dialog.Window.window)
            if (inputDialogSingleton && !inputDialogSingleton.currentDialog)
                inputDialogSingleton.currentDialog = dialog
        }

        function unregister() {
            overlaysBelow = []
            OpenDialogs.remove(dialog)
            if (inputDialogSingleton && inputDialogSingleton.currentDialog === dialog)
                inputDialogSingleton.currentDialog = null
        }

        // A dialog opened under another open one waits for it to close.
        function takeKeyboard() {
            const current = dialog.Window.activeFocusItem
            keyboardOwner = OpenDialogs.holding(current) ? null : current
            if (OpenDialogs.topmost(dialog.Window.window) === dialog)
                dialog.forceActiveFocus()
        }

        // The top open dialog takes the keyboard back from an item outside it; an item
        // below every dialog gets it once they have closed. An overlay opened above the
        // dialog keeps what it takes.
        function keepKeyboard() {
            const window = dialog.Window.window
            const item = dialog.Window.activeFocusItem
            if (!window || !window.active || !item || overlayAbove() || OpenDialogs.topmost(window) !== dialog)
                return
            const holder = OpenDialogs.holding(item)
            if (holder === dialog)
                return
            if (!holder)
                keyboardOwner = item
            dialog.forceActiveFocus()
        }

        // Only while the dialog still has the keyboard: what took it since keeps it.
        function returnKeyboard() {
            const owner = keyboardOwner
            keyboardOwner = null
            if (!dialog.activeFocus)
                return
            const next = OpenDialogs.topmost(dialog.Window.window)
            if (next)
                next._receiveKeyboard(owner)
            else if (owner)
                owner.forceActiveFocus()
            else
                dialog.focus = false
        }

        function handleKey(event) {
            if (!dialog.isOpen || event.key === Qt.Key_Back)
                return
            event.accepted = true
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (dialog.positiveAction)
                    okButton.clicked()
            } else if (event.key === Qt.Key_Escape) {
                if (dialog.negativeAction)
                    cancelButton.clicked()
                else if (dialog.outsideTouchable)
                    dialog.close()
            }
        }

        function placeBackground() {
            const children = Array.prototype.slice.call(backgroundItemSlot.children)
            for (const child of children) {
                if (child !== dialog.backgroundItem)
                    child.parent = null
            }
            if (dialog.backgroundItem)
                dialog.backgroundItem.parent = backgroundItemSlot
        }
    }
}

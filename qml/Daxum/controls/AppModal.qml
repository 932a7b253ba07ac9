import QtQuick
import Qt5Compat.GraphicalEffects
import "../styles"

// A sheet that slides up from the bottom of the window: full-screen, or a partial
// sheet of `modalHeight` over the dimmed application. With the iOS look a full-screen
// modal pushes the application back, rounds its corners and changes the status bar
// style. Like AppOverlay it keeps the window's modal stack while it is shown.
Item {
    id: modal

    property Item pushBackContent: null
    property bool fullscreen: true
    property real modalHeight: dp(300)
    property bool closeOnBackgroundClick: closeWithBackButton
    property bool closeWithBackButton: true
    property color backgroundColor: "#fff"
    property color overlayColor: "#000"
    property real overlayOpacity: fullscreen ? 0.1 : 0.6
    property color cornerClipColor: "#000"
    property int openedStatusBarStyle: Theme.colors.statusBarStyleWhite
    default property alias content: contentPlaceholder.data

    property real cornerSize: dp(10)
    property int cornerOffset: Math.floor(cornerSize)
    property int initialStatusBarStyle: 0
    property real topPadding: Theme.isIos ? Math.max(Theme.statusBarHeight + dp(6), dp(37))
                                          : Math.max(Theme.safeAreaTop, Theme.statusBarHeight)
    property real totalHeight: _.app ? _.app.contentItem.height : height
    property real contentHeight: fullscreen ? totalHeight - topPadding : modalHeight
    property real scaleFactor: _.app ? (_.app.height - (topPadding - dp(10)) * 2) / _.app.height : 1
    readonly property alias isActiveModal: stackEntry.isActive
    readonly property alias contentItem: sheet

    signal opened()
    signal closed()
    signal willClose(var event)

    // A modal that is shown (also while it slides in or out) is not opened again.
    function open() {
        if (visible)
            return
        stackEntry.add()
        stackEntry.raise()
        visible = true
        openAnimation.start()
    }

    // Does nothing on a modal that is not shown or is already closing.
    function close() {
        if (!visible || closeAnimation.running)
            return
        const event = { accepted: true }
        willClose(event)
        if (!event.accepted)
            return false
        openAnimation.stop()
        closeAnimation.start()
    }

    anchors.fill: parent
    visible: false
    z: 0

    Component.onCompleted: {
        if (_.app)
            parent = _.app.contentItem
    }

    Component.onDestruction: stackEntry.remove()

    MouseArea {
        anchors.fill: parent
        enabled: modal.visible
        onClicked: {
            if (!modal.fullscreen && modal.closeOnBackgroundClick)
                modal.close()
        }
    }

    Item {
        id: appContentOverlay
        anchors.fill: parent

        Rectangle {
            id: appContentOverlayRect
            anchors.fill: parent
            color: modal.overlayColor
            opacity: 0
            visible: opacity > 0
        }

        Loader {
            id: appContentCornerLeft
            anchors.left: parent.left
            anchors.leftMargin: -modal.cornerOffset
            width: modal.cornerSize
            height: modal.cornerSize
            active: Theme.isIos
            sourceComponent: cornerComponent
        }

        Loader {
            id: appContentCornerRight
            anchors.right: parent.right
            anchors.rightMargin: -modal.cornerOffset
            width: modal.cornerSize
            height: modal.cornerSize
            rotation: 90
            active: Theme.isIos
            sourceComponent: cornerComponent
        }
    }

    Item {
        id: sheet
        width: modal.width
        height: modal.contentHeight
        y: modal.visible && !openAnimation.running ? modal.totalHeight - modal.contentHeight : modal.totalHeight

        MouseArea {
            anchors.fill: parent

            Rectangle {
                id: contentPlaceholder
                anchors.fill: parent
                color: modal.backgroundColor
            }
        }

        Loader {
            id: contentCornerLeft
            anchors.left: parent.left
            anchors.leftMargin: -modal.cornerOffset
            width: modal.cornerSize
            height: modal.cornerSize
            active: Theme.isIos
            sourceComponent: cornerComponent
        }

        Loader {
            id: contentCornerRight
            anchors.right: parent.right
            anchors.rightMargin: -modal.cornerOffset
            width: modal.cornerSize
            height: modal.cornerSize
            rotation: 90
            active: Theme.isIos
            sourceComponent: cornerComponent
        }
    }

    ParallelAnimation {
        id: openAnimation
        objectName: "openAnimation"

        NumberAnimation {
            target: sheet
            property: "y"
            from: modal.totalHeight
            to: modal.totalHeight - modal.contentHeight
            duration: modal.fullscreen ? 500 : 400
            easing.type: Easing.OutExpo
        }
        NumberAnimation {
            target: _.pushesBack ? modal.pushBackContent : null
            property: "scale"
            to: modal.scaleFactor
            duration: 300
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: _.pushesBack ? appContentOverlay : null
            property: "scale"
            to: modal.scaleFactor
            duration: 300
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: _.dims ? appContentOverlayRect : null
            property: "opacity"
            to: modal.overlayOpacity
            duration: modal.fullscreen ? 300 : 200
        }
        NumberAnimation {
            target: _.pushesBack ? modal : null
            property: "cornerOffset"
            to: 0
            duration: 300
            easing.type: Easing.OutQuad
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 100
            }
            ScriptAction {
                script: _.takeStatusBar()
            }
        }

        onFinished: modal.opened()
    }

    ParallelAnimation {
        id: closeAnimation
        objectName: "closeAnimation"

        NumberAnimation {
            target: sheet
            property: "y"
            to: modal.totalHeight
            duration: modal.fullscreen ? 300 : 200
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: _.pushesBack ? modal.pushBackContent : null
            property: "scale"
            to: 1
            duration: 300
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: _.pushesBack ? appContentOverlay : null
            property: "scale"
            to: 1
            duration: 300
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: _.dims ? appContentOverlayRect : null
            property: "opacity"
            to: 0
            duration: 300
        }
        NumberAnimation {
            target: _.pushesBack ? modal : null
            property: "cornerOffset"
            to: Math.floor(modal.cornerSize)
            duration: 300
            easing.type: Easing.OutQuad
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 100
            }
            ScriptAction {
                script: _.restoreStatusBar()
            }
        }

        onFinished: {
            modal.visible = false
            modal.z = 0
            stackEntry.remove()
            modal.closed()
        }
    }

    Component {
        id: cornerComponent

        Item {
            id: corner

            Rectangle {
                id: cornerSquare
                anchors.fill: parent
                color: modal.cornerClipColor
                visible: false
            }

            Item {
                id: cornerMask
                anchors.fill: parent
                visible: false

                Rectangle {
                    x: corner.width - width / 2
                    y: corner.height - height / 2
                    width: corner.width * 2
                    height: corner.height * 2
                    radius: width / 2
                    color: "black"
                }
            }

            OpacityMask {
                anchors.fill: parent
                source: cornerSquare
                maskSource: cornerMask
                invert: true
            }
        }
    }

    ModalStackEntry {
        id: stackEntry
        control: modal
        app: _.app
    }

    Connections {
        target: _.app
        function onBackButtonPressedGlobally(event) {
            if (event.accepted || !modal.visible || openAnimation.running || closeAnimation.running
                    || !modal.isActiveModal)
                return
            if (modal.closeWithBackButton)
                modal.close()
            event.accepted = true
        }
    }

    QtObject {
        id: _

        readonly property var app: typeof getApplication === "function" ? getApplication() : null
        readonly property bool pushesBack: Theme.isIos && modal.fullscreen
        readonly property bool dims: Theme.isIos || !modal.fullscreen
        // Whether this opening has changed the status bar style, which the closing
        // then restores; a modal closed before that leaves the style alone.
        property bool tookStatusBar: false

        function takeStatusBar() {
            if (!modal.fullscreen)
                return
            modal.initialStatusBarStyle = Theme.colors.statusBarStyle
            Theme.colors.statusBarStyle = modal.openedStatusBarStyle
            tookStatusBar = true
        }

        function restoreStatusBar() {
            if (!tookStatusBar)
                return
            Theme.colors.statusBarStyle = modal.initialStatusBarStyle
            tookStatusBar = false
        }
    }
}

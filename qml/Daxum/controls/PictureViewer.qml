pragma Singleton
import QtQuick
import "../styles"

// Shows one picture over the whole window on black, fading in and out, and closes on
// a tap, on its close button or on the back key. The status bar is hidden meanwhile.
// The navigation reads `isOpen` and leaves the back key to the picture.
Item {
    id: pictureViewer

    property Item currentViewer: null
    readonly property bool isOpen: !!currentViewer && currentViewer.isOpen
    property int __currentStatusBarStyle: 0

    signal opened(var image)
    signal closed()

    visible: false

    // Returns the shown viewer; without a window nothing is shown and null returned.
    function show(window, image, scaleImg) {
        if (currentViewer)
            return currentViewer
        if (!window)
            return null
        // A window holds the viewer in its content item.
        const parentItem = typeof window.requestActivate === "function" ? window.contentItem : window
        currentViewer = viewerComponent.createObject(parentItem, {
            window: window,
            imageSource: image,
            scaleImage: scaleImg === undefined ? true : !!scaleImg
        })
        currentViewer.isOpen = true
        opened(image)
        return currentViewer
    }

    function close() {
        if (!currentViewer)
            return false
        currentViewer.isOpen = false
        currentViewer = null
        closed()
        return true
    }

    onIsOpenChanged: {
        if (isOpen) {
            __currentStatusBarStyle = Theme.statusBarStyle
            Theme.colors.statusBarStyle = Theme.colors.statusBarStyleHidden
        } else {
            Theme.colors.statusBarStyle = __currentStatusBarStyle
        }
    }

    Component {
        id: viewerComponent

        Item {
            id: viewer

            property bool isOpen: false
            property var window
            property alias imageSource: image.source
            property bool scaleImage: true
            property bool created: false

            function dp(value) {
                return window && typeof window.dp === "function" ? window.dp(value) : value
            }

            function sp(value) {
                return window && typeof window.sp === "function" ? window.sp(value) : value
            }

            // A viewer that is still fading out closes nothing.
            function closeIfCurrent() {
                return pictureViewer.currentViewer === viewer && pictureViewer.close()
            }

            anchors.fill: parent
            opacity: isOpen ? 1 : 0
            visible: opacity !== 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.InOutQuad
                }
            }

            onVisibleChanged: {
                if (!visible && created)
                    destroy()
            }

            Component.onCompleted: created = true

            Rectangle {
                anchors.fill: parent
                color: "black"

                MouseArea {
                    anchors.fill: parent
                    onClicked: viewer.closeIfCurrent()
                }
            }

            Image {
                id: image
                anchors.centerIn: parent
                width: viewer.scaleImage || implicitWidth > viewer.width ? viewer.width : implicitWidth
                height: viewer.scaleImage || implicitHeight > viewer.height ? viewer.height : implicitHeight
                fillMode: Image.PreserveAspectFit
                autoTransform: true
            }

            IconButton {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: Theme.safeAreaTop
                anchors.rightMargin: nativeUtils.safeAreaInsets.right
                iconType: "close"
                iconTextItem.font.family: Theme.androidIconFont.name
                size: dp(22)
                color: "#fff"
                selectedColor: Qt.lighter(color, 0.8)
                onClicked: viewer.closeIfCurrent()
            }

            Connections {
                target: viewer.window
                ignoreUnknownSignals: true
                function onBackButtonPressedGlobally(event) {
                    event.accepted = event.accepted || viewer.closeIfCurrent()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Daxum
import "../utils"
import "../utils/flickdirection.js" as FlickDirection

// A flickable with the platform's feel: vertical, clipped, a density-independent top
// speed, a short rebound, room for the bottom safe area, wheel scrolling on desktop
// and scroll-to-top on a tap on the status bar.
Flickable {
    id: flickable

    property bool desktopScrollEnabled: System.desktopPlatform
                                        && !isHorizontalFlickableDirection
    property bool scrollsToTop: true
    readonly property bool isHorizontalFlickableDirection: FlickDirection.isHorizontal(flickableDirection, contentWidth, width)
    property Item navigationAncestor: getNavigationAncestor(parent)
    readonly property bool isWithinTabNavigation: !!navigationAncestor
                                                  && navigationAncestor.tabPosition === TabBar.Footer
                                                  && (navigationAncestor.navigationMode === navigationAncestor.navigationModeTabs
                                                      || navigationAncestor.navigationMode === navigationAncestor.navigationModeTabsAndDrawer)

    flickableDirection: Flickable.VerticalFlick
    clip: true
    bottomMargin: isWithinTabNavigation || !Theme._nativeUtilsAvailable ? 0 : NativeUtils.safeAreaInsets.bottom
    maximumFlickVelocity: dp(3000)
    rebound: Transition {
        NumberAnimation {
            property: flickable.flickableDirection === Flickable.VerticalFlick ? "y" : "x"
            duration: 350
            easing.type: Easing.OutQuad
        }
    }

    function getNavigationAncestor(item) {
        for (let candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.objectName === "_Navigation")
                return candidate
        }
        return null
    }

    Component.onCompleted: {
        scrollHelper.parent = contentItem
        scrollHelper.flickable = flickable
    }

    DesktopScrollHelper {
        id: scrollHelper
        anchors.fill: parent
        active: flickable.desktopScrollEnabled
    }

    Connections {
        target: Theme._nativeUtilsAvailable ? NativeUtils : null
        enabled: flickable.visible && flickable.scrollsToTop
        function onStatusBarTapped() {
            scrollToTop.from = flickable.contentY
            scrollToTop.to = flickable.originY
            scrollToTop.start()
        }
    }

    NumberAnimation {
        id: scrollToTop
        target: flickable
        property: "contentY"
        duration: 240
        easing.type: Easing.Linear
    }
}

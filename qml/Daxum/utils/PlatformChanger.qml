import QtQuick
import DaxumInternal 4
import "../controls"
import "../styles"

// Development aid in the top-right corner: three buttons that switch the theme
// between the iOS, the Android and the desktop look at run time.
Row {
    id: changer

    readonly property bool _desktop: System.desktopPlatform
    readonly property bool _publish: System.publishBuild
    // The third button restores this system's own look on desktop platforms.
    readonly property string _desktopLook: _desktop ? Qt.platform.os : "windows"

    // Sets the theme's platform; on desktop the window (the main document's `app`)
    // also doubles its scale so the mobile look shows at phone size.
    function changePlatform(platform) {
        Theme.platform = platform
        if (_desktop && typeof app !== "undefined" && app)
            app.uiScale = 2
    }

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: dp(4)
    y: dp(4)
    spacing: dp(8)
    visible: _desktop || !_publish || System.platform === System.Android

    component LookButton: IconButton {
        required property string look
        readonly property bool current: Theme.platform === look

        color: current ? Theme.navigationBar.titleColor : "lightgrey"
        opacity: current ? 1 : 0.4
        onClicked: changer.changePlatform(look)
    }

    LookButton {
        iconType: IconType.apple
        look: "ios"
    }

    LookButton {
        iconType: IconType.android
        look: "android"
    }

    LookButton {
        iconType: IconType.windows
        look: changer._desktopLook
        visible: changer._desktop || !changer._publish
    }
}

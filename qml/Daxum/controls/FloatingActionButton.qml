import QtQuick
import "../styles"
import "../styles/effects"

// A round, shadowed action button at the bottom-right corner of its parent, in the
// navigation bar's colours. Shown on Android unless its user makes it visible.
Item {
    id: fab

    property alias iconType: icon.iconType
    readonly property alias iconItem: icon
    property alias iconColor: icon.color
    property alias backgroundColor: disc.color

    signal clicked()

    visible: Theme.isAndroid
    enabled: visible
    implicitWidth: dp(50)
    implicitHeight: dp(50)
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottomMargin: dp(Theme.navigationBar.defaultBarItemPadding) + nativeUtils.safeAreaInsets.bottom
    anchors.rightMargin: dp(Theme.navigationBar.defaultBarItemPadding)

    Rectangle {
        width: fab.width
        height: fab.height
        y: dp(3)
        radius: width / 2
        color: "black"
        opacity: 0.4
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Theme.navigationBar.backgroundColor

        AppIcon {
            id: icon
            anchors.centerIn: parent
            size: dp(30)
            color: Theme.navigationBar.itemColor
            iconType: IconType.star
        }
    }

    RippleMouseArea {
        readonly property int touchPadding: dp(Theme.navigationBar.defaultBarItemPadding) / 2

        anchors.centerIn: parent
        width: fab.width + 2 * touchPadding
        height: fab.height + 2 * touchPadding
        fixedPosition: true
        circularBackground: true
        radius: width / 2 - touchPadding
        touchPoint: Qt.point(width / 2, height / 2)
        hoverEffectRadius: width / 2

        onClicked: fab.clicked()
    }
}

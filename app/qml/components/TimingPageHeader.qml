import QtQuick
import Qt5Compat.GraphicalEffects
import Daxum

// The band in place of the timing page's navigation bar: the user's avatar, the time
// logged today and this week, the week number and the button that leads to starting
// work. It leaves room for the status bar itself.
Rectangle {
    id: header

    readonly property real openedHeight: dp(76) + Theme.statusBarHeight
    readonly property real closedHeight: dp(Theme.navigationBar.height) - y
    property color textColor: Theme.navigationBar.titleColor
    property int animationDuration: 100
    readonly property bool opened: content.opacity > 0
    readonly property bool animating: content.opacity > 0 && content.opacity < 1

    signal profileClicked()
    signal startClicked()

    function show() {
        height = openedHeight
        content.opacity = 1
    }

    function hide() {
        height = closedHeight
        content.opacity = 0
    }

    width: parent ? parent.width * 2 : 0
    height: openedHeight
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    color: Theme.navigationBar.backgroundColor

    Behavior on height {
        enabled: Theme.isInitialized
        NumberAnimation { duration: header.animationDuration }
    }

    // At least 48 dp wide, wider where a value such as "22h 15m" needs it: a total is
    // never broken over two lines.
    component Total: Column {
        property alias heading: headingText.text
        property alias value: valueText.text

        width: Math.max(dp(48), headingText.implicitWidth, valueText.implicitWidth)
        spacing: dp(9)

        AppText {
            id: headingText
            width: parent.width
            wrapMode: Text.NoWrap
            font.pixelSize: sp(13)
            font.bold: true
            color: header.textColor
        }
        AppText {
            id: valueText
            objectName: "value"
            width: parent.width
            wrapMode: Text.NoWrap
            font.pixelSize: sp(13)
            color: header.textColor
        }
    }

    component DesktopShadow: DropShadow {
        horizontalOffset: 0
        verticalOffset: dp(3)
        radius: dp(5)
        color: "#50000000"
        transparentBorder: true
    }

    Item {
        id: content
        y: Theme.statusBarHeight
        width: header.parent ? header.parent.width - dp(8) : 0
        height: header.height - y
        anchors.horizontalCenter: parent.horizontalCenter

        Behavior on opacity {
            NumberAnimation { duration: header.animationDuration }
        }

        ProfileImage {
            id: avatar
            x: dp(8)
            anchors.verticalCenter: parent.verticalCenter
            layer.enabled: Theme.isDesktop
            layer.effect: DesktopShadow {}

            RippleMouseArea {
                objectName: "profileArea"
                anchors.fill: parent
                centerAnimation: true
                circularBackground: false
                radius: avatar.width / 2
                hoverEffectRadius: avatar.width / 2
                onClicked: header.profileClicked()
            }
        }

        Row {
            x: dp(8) + avatar.width + dp(18)
            anchors.verticalCenter: parent.verticalCenter
            spacing: dp(18)

            Total {
                objectName: "todayTotal"
                heading: qsTr("Today")
                value: viewHelper.formatTime(dataModel.getCurrentWorkdayTotal())
            }
            Total {
                objectName: "weekTotal"
                heading: qsTr("Week")
                value: viewHelper.formatTime(dataModel.getCurrentWeekTotal())
            }
            Total {
                objectName: "weekNumber"
                heading: qsTr("#")
                value: "W" + dataModel.getCurrentWeekNumber()
            }
        }

        IconButton {
            objectName: "startButton"
            anchors.right: parent.right
            anchors.rightMargin: dp(8)
            anchors.verticalCenter: parent.verticalCenter
            width: avatar.width
            height: avatar.height
            size: avatar.width
            iconType: IconType.playcircle
            color: header.textColor
            selectedColor: viewHelper.jiraNeutral20
            layer.enabled: Theme.isDesktop
            layer.effect: DesktopShadow {}
            onClicked: header.startClicked()
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import "../styles"

// A bar of AppTabButtons: equal tabs with a sliding marker on Android, a segmented
// control elsewhere. It can follow and drive the currentIndex of a content item.
TabBar {
    id: tabBar

    property Item contentContainer: null
    property bool showIcon: Theme.tabBar.showIcon
    property real translucency: 0

    objectName: "_AppTabBar"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: dp(Theme.tabBar.height)
    z: 1
    padding: 0
    spacing: 0

    onCountChanged: {
        for (let i = 0; i < count; i++) {
            const button = itemAt(i)
            button.control = tabBar
            button.index = i
        }
    }

    onCurrentIndexChanged: {
        if (_.linked && contentContainer.currentIndex !== currentIndex)
            contentContainer.currentIndex = currentIndex
    }

    QtObject {
        id: _

        readonly property bool linked: !!tabBar.contentContainer && tabBar.contentContainer.currentIndex !== undefined
        readonly property real tabWidth: tabBar.count > 0 ? tabBar.width / tabBar.count : tabBar.width
        readonly property real dividerHeight: Theme.isAndroid || Theme.isWinPhone ? 0 : px(1)
        readonly property bool dockedAtBottom: !!tabBar.parent && tabBar.y === tabBar.parent.height - tabBar.height
    }

    Connections {
        target: _.linked ? tabBar.contentContainer : null

        function onCurrentIndexChanged() {
            if (tabBar.currentIndex !== tabBar.contentContainer.currentIndex)
                tabBar.currentIndex = tabBar.contentContainer.currentIndex
        }
    }

    background: Rectangle {
        readonly property color baseColor: Theme.tabBar.backgroundColor

        color: Qt.rgba(baseColor.r, baseColor.g, baseColor.b, 1 - tabBar.translucency)

        Rectangle {
            anchors.bottom: parent.bottom
            x: tabBar.currentIndex * width
            width: _.tabWidth
            height: dp(4)
            visible: Theme.isAndroid && tabBar.currentIndex >= 0 && tabBar.currentIndex < tabBar.count
            gradient: Gradient {
                GradientStop { position: 0.4; color: Theme.tabBar.markerColor }
                GradientStop { position: 0.8; color: Qt.darker(Theme.tabBar.markerColor, 1.1) }
                GradientStop { position: 1.0; color: Qt.darker(Theme.tabBar.markerColor, 1.2) }
            }

            Behavior on x {
                NumberAnimation { duration: 100 }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: _.dividerHeight
            color: Theme.tabBar.dividerColor
            visible: height > 0 && !_.dockedAtBottom
        }

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: _.dividerHeight
            color: Theme.tabBar.dividerColor
            visible: height > 0 && tabBar.y !== 0
        }

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: dp(Theme.navigationBar.shadowHeight)
            opacity: 1 - tabBar.translucency
            visible: height > 0
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.2) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}

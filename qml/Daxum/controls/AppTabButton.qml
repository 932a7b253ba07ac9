import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../effects"

// One tab of an AppTabBar: icon and title under Android, a segment of the outlined
// segmented control elsewhere. The bar sets `control` and `index`.
TabButton {
    id: tabButton

    property AppTabBar control: null
    property int index: -1
    readonly property bool selected: !!control && control.currentIndex === index
    property string tabIcon
    property string iconFont: Theme.iconFont.name
    property bool showIcon: !!control && control.showIcon
    property Component iconComponent: defaultIconComponent

    implicitWidth: !control ? 0 : control.count > 0 ? control.width / control.count : control.width
    implicitHeight: dp(Theme.tabBar.height)
    padding: 0
    horizontalPadding: 0
    background: null

    onPressed: {
        if (Theme.isWindows)
            _.select()
    }
    onPressAndHold: {
        if (Theme.isIos)
            _.select()
    }
    onReleased: {
        if (!Theme.isWinPhone)
            _.select()
    }

    // Where the icon made from `iconComponent` lives; the icon reads these properties.
    component IconContainer: Item {
        readonly property bool tabControl: true
        readonly property bool selected: _.button.selected
        readonly property Item tabButton: _.button
        readonly property bool itemPressed: _.button.pressed

        anchors.centerIn: parent
        width: dp(Theme.tabBar.iconSize)
        height: width

        Component.onCompleted: _.button.iconComponent.createObject(this)
    }

    component TabTitle: Text {
        text: tabButton.text
        visible: text !== ""
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: Theme.tabBar.textMaximumLineCount
        font.pixelSize: sp(Theme.tabBar.subTabTextSize)
        font.capitalization: Theme.tabBar.fontCapitalization
        font.family: Theme.normalFont.name
        font.bold: Theme.tabBar.fontBold
        color: tabButton.selected ? Theme.tabBar.subTabTitleColor
               : tabButton.pressed ? Theme.tabBar.subTabTitlePressedColor
               : Theme.tabBar.subTabTitleOffColor
    }

    QtObject {
        id: _

        readonly property Item button: tabButton
        readonly property real padding: dp(Theme.navigationBar.defaultBarItemPadding)
        readonly property color itemColor: Theme.navigationBar.itemColor
        readonly property color rippleColor: Qt.rgba(itemColor.r, itemColor.g, itemColor.b, 0.1)
        readonly property bool first: tabButton.index === 0
        readonly property bool last: !!tabButton.control && tabButton.index === tabButton.control.count - 1 && !first
        readonly property bool iconShown: tabButton.showIcon && tabButton.tabIcon !== ""

        function select() {
            if (tabButton.control)
                tabButton.control.currentIndex = tabButton.index
        }
    }

    Component {
        id: defaultIconComponent

        AppIcon {
            anchors.centerIn: parent
            iconType: parent.tabButton.tabIcon
            size: parent.width
            textItem.font.family: parent.tabButton.iconFont
            color: parent.tabControl
                   ? (parent.selected ? Theme.tabBar.subTabTitleColor
                      : parent.itemPressed ? Theme.tabBar.subTabTitlePressedColor
                      : Theme.tabBar.subTabTitleOffColor)
                   : (parent.selected ? Theme.navigationAppDrawer.activeTextColor
                      : parent.itemPressed ? Theme.navigationAppDrawer.selectedTextColor
                      : Theme.navigationAppDrawer.textColor)
        }
    }

    contentItem: Item {
        Column {
            width: tabButton.width
            anchors.verticalCenter: parent.verticalCenter
            visible: Theme.isAndroid
            spacing: (tabButton.height - ((iconRow.visible ? iconRow.height : 0) + (androidTitle.visible ? androidTitle.height : 0))) * 0.35

            Item {
                id: iconRow
                width: parent.width
                height: dp(Theme.tabBar.iconSize)
                visible: _.iconShown

                IconContainer {}
            }

            TabTitle {
                id: androidTitle
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Item {
            anchors.fill: parent
            visible: !Theme.isAndroid

            Item {
                anchors.fill: parent
                clip: true

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: _.first ? _.padding : _.last ? -_.padding : -dp(5)
                    width: _.first || _.last ? tabButton.width : tabButton.width + dp(10)
                    height: tabButton.height - _.padding
                    radius: _.first || _.last ? dp(7) : 0
                    border.width: dp(1)
                    border.color: Theme.tintColor
                    color: tabButton.selected ? Theme.tintColor
                           : tabButton.pressed ? Qt.rgba(Theme.tintColor.r, Theme.tintColor.g, Theme.tintColor.b, 0.1)
                           : "transparent"

                    Behavior on color {
                        enabled: Theme.isInitialized
                        ColorAnimation { duration: 100 }
                    }
                }
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: tabButton.width
                width: dp(1)
                height: tabButton.height - _.padding
                color: Theme.tintColor
                visible: !!tabButton.control && tabButton.index < tabButton.control.count - 1
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: _.first ? _.padding / 2 : _.last ? -_.padding / 2 : 0
                height: tabButton.height
                spacing: _.padding

                Item {
                    width: dp(Theme.tabBar.iconSize)
                    height: parent.height
                    visible: _.iconShown

                    IconContainer {}
                }

                TabTitle {
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    RippleContainer {
        anchors.fill: parent
        control: tabButton
        rippleEffect.circularBackground: false
        rippleEffect.radius: 0
        rippleEffect.backgroundColor: _.rippleColor
        rippleEffect.fillColor: _.rippleColor
    }
}

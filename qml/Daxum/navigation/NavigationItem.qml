import QtQuick
import QtQuick.Controls
import Daxum

// One entry of a Navigation or TabControl: its tab in the tab bar and its content,
// the one item declared inside it, which is created when the entry is first selected.
TabButton {
    id: navItem

    default property Component tabContentComponent
    property alias title: navItem.text
    property string iconType
    property string iconFont: Theme.iconFont.name
    property Component iconComponent: defaultIcon
    property bool showItem: true
    property bool showInDrawer: true
    property string badgeValue
    property bool lazyLoadContent: true
    readonly property bool isSelected: !!control && index === control.currentIndex
    readonly property var navigationStack: currentlyBeingDestructed ? null : findNamedObject(tabContentItem, "_NavigationStack")
    readonly property var listView: {
        const direct = findNamedObject(tabContentItem, "_AppListView")
        if (direct)
            return direct
        return navigationStack ? findNamedObject(navigationStack.currentPage, "_AppListView") : null
    }
    readonly property var page: navigationStack ? navigationStack.currentPage : findNamedObject(tabContentItem, "_Page")

    readonly property Item tabContentItem: tabContentLoader.item
    readonly property Loader tabContentLoader: Loader {
        sourceComponent: navItem.tabContentComponent
        // The tab control chooses its first entry when it completes; no content is made
        // for an entry that is current only until then.
        active: !navItem.lazyLoadContent || (navItem.isSelected && (!navItem.tabControl || navItem.tabControl._started))
        asynchronous: false
        // Once loaded, the content stays while the entry exists.
        onLoaded: {
            active = true
            if (navItem.tabControl)
                navItem.tabControl.tabContentLoaded()
        }
    }
    readonly property var control: TabBar.tabBar
    readonly property int index: TabBar.index
    readonly property var tabControl: control ? control._control : null
    property bool currentlyBeingDestructed: false

    readonly property bool _isHeader: !!control && control.position === TabBar.Header

    signal selected()
    signal willChange(var event, var tab, int index)

    visible: showItem
    width: showItem ? contentItem.implicitWidth : 0
    padding: 0
    horizontalPadding: 0
    background: null

    function findNamedObject(obj, name) {
        if (!obj)
            return null
        if (obj.objectName === name)
            return obj
        const children = obj.children || []
        for (let i = 0; i < children.length; i++) {
            if (children[i].objectName === name)
                return children[i]
        }
        return null
    }

    function sp(px) {
        return typeof getApplication === "function" ? getApplication().sp(px) : px
    }

    function _requestSwitch() {
        if (tabControl && typeof tabControl.tabClicked === "function")
            tabControl.tabClicked(navItem, index)
    }

    Component.onDestruction: currentlyBeingDestructed = true

    contentItem: Item {
        id: tabVisual

        readonly property real bottomInset: navItem._isHeader ? 0 : NativeUtils.safeAreaInsets.bottom

        implicitWidth: !navItem.control ? 0
                       : navItem.tabControl && navItem.tabControl.countVisible > 0
                         ? navItem.control.availableWidth / navItem.tabControl.countVisible
                         : navItem.control.availableWidth
        implicitHeight: navItem.tabControl ? dp(navItem.tabControl.barHeight) + bottomInset : 0
        clip: true

        Rectangle {
            id: divider
            width: parent.width
            height: Theme.isAndroid || Theme.isWinPhone ? 0 : px(1)
            visible: !Theme.isAndroid && !Theme.isWinPhone
            color: navItem.tabControl ? navItem.tabControl.dividerColor : "black"
        }

        Item {
            id: contentArea
            y: divider.height
            width: parent.width
            height: parent.height - divider.height - tabVisual.bottomInset

            Column {
                id: column

                readonly property bool labelShown: !navItem.tabControl || !navItem.tabControl.showOnlySelectedLabel
                                                   || navItem.isSelected

                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 1
                spacing: labelShown ? 0 : -label.height

                Behavior on spacing {
                    NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
                }

                Item {
                    width: parent.width
                    height: navItem.tabControl ? dp(navItem.tabControl.iconSize) : 0
                    visible: Theme.isIos || (!!navItem.tabControl && navItem.tabControl.showIcon)

                    // The interface of every icon component; drawer rows offer the same.
                    Item {
                        id: iconContainer

                        readonly property var navItem: navItem
                        readonly property bool tabControl: true
                        readonly property bool selected: navItem.isSelected
                        readonly property bool itemPressed: tabArea.pressed
                        property Item iconInstance: null

                        anchors.centerIn: parent
                        width: navItem.tabControl ? dp(navItem.tabControl.iconSize) : 0
                        height: parent.height
                        visible: !!navItem.tabControl && navItem.tabControl.showIcon
                        enabled: navItem.enabled

                        function createIcon() {
                            if (iconInstance)
                                iconInstance.destroy()
                            iconInstance = navItem.iconComponent ? navItem.iconComponent.createObject(iconContainer) : null
                        }

                        Component.onCompleted: {
                            if (!iconInstance)
                                createIcon()
                        }

                        Connections {
                            target: navItem
                            function onIconComponentChanged() { iconContainer.createIcon() }
                        }
                    }
                }

                Text {
                    id: label
                    width: parent.width
                    visible: text !== "" && height > 0
                    text: navItem.title
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: navItem.tabControl ? navItem.tabControl.textMaximumLineCount : 1
                    font: navItem.tabControl ? navItem.tabControl.textFont : navItem.font
                    topPadding: dp(3)
                    opacity: column.labelShown ? 1 : 0
                    color: !navItem.tabControl ? "black"
                           : navItem.isSelected ? navItem.tabControl.titleColor
                           : !navItem.enabled ? navItem.tabControl.titleDisabledColor
                           : tabArea.pressed ? navItem.tabControl.titlePressedColor
                           : navItem.tabControl.titleOffColor

                    Behavior on opacity {
                        NumberAnimation { duration: 150; easing.type: Easing.InOutExpo }
                    }
                }
            }
        }

        // Takes the tab's pointer input; the tab control decides about the switch.
        RippleMouseArea {
            id: tabArea
            readonly property color rippleColor: Qt.rgba(Theme.navigationBar.itemColor.r, Theme.navigationBar.itemColor.g,
                                                         Theme.navigationBar.itemColor.b, 0.1)
            anchors.fill: parent
            circularBackground: false
            backgroundColor: rippleColor
            fillColor: rippleColor
            rippleEffectEnabled: navItem.enabled
            onPressed: {
                if (Theme.isWindows)
                    navItem._requestSwitch()
            }
            onClicked: {
                if (!Theme.isWindows)
                    navItem._requestSwitch()
            }
            // A long press takes the place of the click; on iOS it switches.
            onPressAndHold: {
                if (Theme.isIos)
                    navItem._requestSwitch()
            }
        }
    }

    Component {
        id: defaultIcon
        AppIcon {
            readonly property bool inTab: parent ? parent.tabControl : false
            anchors.centerIn: parent
            iconType: parent && parent.navItem ? parent.navItem.iconType : ""
            size: parent ? parent.width : 0
            textItem.font.family: parent && parent.navItem ? parent.navItem.iconFont : Theme.iconFont.name
            color: {
                const container = parent
                if (!container)
                    return Theme.navigationTabBar.titleOffColor
                if (container.selected)
                    return inTab ? Theme.navigationTabBar.titleColor : Theme.navigationAppDrawer.activeTextColor
                if (!container.enabled)
                    return inTab ? Theme.navigationTabBar.titleDisabledColor : Theme.navigationAppDrawer.disabledTextColor
                if (container.itemPressed)
                    return inTab ? Theme.navigationTabBar.titlePressedColor : Theme.navigationAppDrawer.selectedTextColor
                return inTab ? Theme.navigationTabBar.titleOffColor : Theme.navigationAppDrawer.textColor
            }
        }
    }
}

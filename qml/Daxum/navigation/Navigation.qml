import QtQuick
import QtQuick.Controls
import Daxum

// The top-level navigation of an application: its NavigationItems as tabs, as rows of
// a side drawer, or both, chosen by platform. One tab control always shows the items'
// contents, so a change of mode never recreates them.
Item {
    id: navigation
    objectName: "_Navigation"

    default property alias navItems: tabs.navItems

    readonly property int navigationModeNone: 0
    readonly property int navigationModeTabs: 1
    readonly property int navigationModeDrawer: 2
    readonly property int navigationModeTabsAndDrawer: navigationModeTabs | navigationModeDrawer
    readonly property int navigationModeDefault: Theme.isAndroid || Theme.isDesktop ? navigationModeDrawer : navigationModeTabs

    property int navigationMode: navigationModeDefault
    readonly property bool tabsVisible: (navigationMode & navigationModeTabs) > 0
    readonly property bool drawerVisible: (navigationMode & navigationModeDrawer) > 0
    property bool drawerInline: Theme.isDesktop && !Theme.isPortrait && drawerVisible
    property bool drawerFixed: Theme.isDesktop && !Theme.isPortrait && drawerVisible
    property bool drawerMinifyEnabled: false
    property alias currentIndex: tabs.currentIndex
    readonly property Item currentNavigationItem: tabs.currentTab
    readonly property int count: tabs.count
    readonly property int countVisible: tabs.countVisible
    property alias tabPosition: tabs.tabPosition
    readonly property alias drawer: drawer
    readonly property alias tabs: tabs
    readonly property alias drawerListView: drawerList
    property url drawerLogoSource
    property color drawerLogoBackgroundColor: Theme.isDesktop ? Theme.navigationAppDrawer.desktopBaseColor : Theme.colors.tintColor
    property real drawerLogoHeight: dp(80)
    property Component headerView: defaultHeader
    property Component footerView: null
    property Component navigationDrawerItem: defaultDrawerItem
    readonly property bool navigationDrawerItemPressed: navDrawerButton.mouseArea.pressed

    readonly property var parentNavStack: findParentNavStack(parent)
    readonly property real statusBarOffset: {
        if (parentNavStack && parentNavStack.navigationBar.visible)
            return 0
        const top = Theme._nativeUtilsAvailable ? NativeUtils.safeAreaInsets.top : 0
        return top > 0 ? top : Theme.statusBarHeight
    }
    readonly property ButtonBarItem navDrawerButton: ButtonBarItem {
        visible: navigation.drawerVisible
        onClicked: drawer.toggle()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function addNavigationItem(component) {
        tabs.addTab(null, component)
    }

    function insertNavigationItem(index, component) {
        tabs.insertTab(index, null, component)
    }

    function getNavigationItem(index) {
        return tabs.getTab(index)
    }

    function moveNavigationItem(from, to) {
        tabs.moveTab(from, to)
    }

    function removeNavigationItem(index) {
        tabs.removeNavigationTab(index)
    }

    function findParentNavStack(item) {
        for (let candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.objectName === "_NavigationStack")
                return candidate
        }
        return null
    }

    onNavigationDrawerItemChanged: _private.createDrawerButtonContent()
    onDrawerFixedChanged: _private.createDrawerButtonContent()
    onDrawerVisibleChanged: tabs.updateAppDrawerIcon()
    Component.onCompleted: _private.createDrawerButtonContent()

    Rectangle {
        id: statusBarBackdrop
        width: navigation.width
        height: navigation.statusBarOffset
        color: Theme.navigationTabBar.backgroundColor
        visible: height > 0 && tabs.y === navigation.statusBarOffset
    }

    TabControl {
        id: tabs

        x: navigation.drawerInline ? drawer.x + drawer.width : 0
        y: {
            if (!tabsVisible || tabPosition !== TabBar.Header)
                return 0
            const item = currentTab
            if (!item || !item.navigationStack || !item.page)
                return navigation.statusBarOffset
            return item.page.navigationBarHidden ? navigation.statusBarOffset
                                                 : dp(Theme.navigationBar.height) + navigation.statusBarOffset
        }
        width: navigation.width - x
        height: navigation.height - y
        textSize: Theme.navigationTabBar.textSize
        barHeight: Theme.navigationTabBar.height
        dividerColor: Theme.navigationTabBar.dividerColor
        backgroundColor: Theme.navigationTabBar.backgroundColor
        iconSize: Theme.navigationTabBar.iconSize
        titleColor: Theme.navigationTabBar.titleColor
        titlePressedColor: Theme.navigationTabBar.titlePressedColor
        titleOffColor: Theme.navigationTabBar.titleOffColor
        titleDisabledColor: Theme.navigationTabBar.titleDisabledColor
        showOnlySelectedLabel: Theme.navigationTabBar.showOnlySelectedLabel
        showIcon: true
        textMaximumLineCount: 1
        fontCapitalization: Font.MixedCase
        fontBold: false
        markerColor: "transparent"
        tabPosition: TabBar.Footer
        tabsVisible: navigation.tabsVisible && !(currentTab && currentTab.page && currentTab.page.tabBarHidden)

        // Lifts the current stack's bar above a top tab bar and moves its page below it.
        function repositionTabContent() {
            const item = currentTab
            if (!item || !item.navigationStack || !item.page)
                return
            const stack = item.navigationStack
            const page = item.page
            stack.tabNavigationOffset = y > 0 ? -(dp(Theme.navigationTabBar.height) + y) : 0
            if (page.navigationBarHidden) {
                page.tabNavigationOffset = 0
                stack.tabNavigationOffset = 0
            } else {
                page.tabNavigationOffset = y > 0 ? dp(Theme.navigationTabBar.height) : 0
            }
        }

        // Offers the drawer button to the bar that shows the current item's first page;
        // the holder that takes it last displays it.
        function updateAppDrawerIcon() {
            const item = currentTab
            if (!item || !navigation.drawerVisible)
                return
            const button = navigation.navDrawerButton
            let assigned = false
            const parentStack = navigation.parentNavStack
            if (parentStack && (parentStack.navigationBar.visible || parentStack.leftColumnBar.visible)) {
                if (parentStack.defaultLeftBarItem === button)
                    parentStack.defaultLeftBarItem = null
                parentStack.defaultLeftBarItem = button
                assigned = true
            }
            if (!item.tabContentItem)
                return
            const children = item.tabContentItem.children
            for (let i = 0; i < children.length; i++) {
                const child = children[i]
                if (child.leftBarItem !== undefined) {
                    if (child.leftBarItem === button)
                        child.leftBarItem = null
                    if (!assigned && child.leftBarItem === null)
                        child.leftBarItem = button
                } else if (child.objectName === "_NavigationStack") {
                    if (child.defaultLeftBarItem === button)
                        child.defaultLeftBarItem = null
                    if (!assigned && child.defaultLeftBarItem === null)
                        child.defaultLeftBarItem = button
                }
            }
        }

        // Takes the item out and frees the drawer button from its content. The freeing
        // comes last, since taking out the current item may offer it the button again.
        function removeNavigationTab(tabIndex) {
            const item = removeTab(tabIndex)
            if (!item)
                return
            const button = navigation.navDrawerButton
            const children = item.tabContentItem ? item.tabContentItem.children : []
            for (let i = 0; i < children.length; i++) {
                const child = children[i]
                if (child.leftBarItem !== undefined && child.leftBarItem === button)
                    child.leftBarItem = null
                else if (child.objectName === "_NavigationStack" && child.defaultLeftBarItem === button)
                    child.defaultLeftBarItem = null
            }
        }

        onCurrentTabChanged: {
            updateAppDrawerIcon()
            repositionTabContent()
        }
        onYChanged: repositionTabContent()
        onTabContentLoaded: updateAppDrawerIcon()
    }

    Connections {
        target: tabs.currentTab
        ignoreUnknownSignals: true
        function onPageChanged() { tabs.repositionTabContent() }
        function onNavigationStackChanged() { tabs.updateAppDrawerIcon() }
    }

    Connections {
        target: !navigation.parentNavStack ? null
                : navigation.parentNavStack.splitViewActive ? navigation.parentNavStack.leftColumnBar
                : navigation.parentNavStack.navigationBar
        function onVisibleChanged() { tabs.updateAppDrawerIcon() }
    }

    AppDrawer {
        id: drawer

        z: 2
        visible: navigation.drawerVisible
        overlayHidden: navigation.drawerInline
        openAtStart: navigation.drawerInline && !navigation.drawerFixed
        keepOpen: navigation.drawerFixed || (navigation.drawerInline && navigation.drawerMinifyEnabled)
        minifyEnabled: navigation.drawerMinifyEnabled
        slideInStartY: {
            let start = navigation.statusBarOffset
            if (navigation.tabsVisible && tabs.tabPosition === TabBar.Header)
                start += dp(Theme.navigationTabBar.height)
            const item = tabs.currentTab
            if (item && item.navigationStack && item.page && !item.page.navigationBarHidden)
                start += dp(Theme.navigationBar.height)
            return start
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.navigationAppDrawer.backgroundColor
        }

        NavigationDrawerList {
            id: drawerList
            anchors.fill: parent
            navigation: navigation
        }

        Rectangle {
            anchors.right: parent.right
            width: Theme.navigationAppDrawer.dividerHeight
            height: parent.height
            color: Theme.navigationAppDrawer.dividerColor
        }
    }

    Component {
        id: defaultDrawerItem
        AppIcon {
            anchors.centerIn: parent
            iconType: Theme.isAndroid ? "menu" : IconType.navicon
            textItem.font.family: Theme.isAndroid ? Theme.androidIconFont.name : Theme.iconFont.name
            size: Theme.isAndroid ? dp(Theme.navigationBar.androidIconSize) : dp(Theme.navigationBar.defaultIconSize)
            color: navigation.navigationDrawerItemPressed && !Theme.isAndroid
                   ? Qt.darker(Theme.navigationBar.itemColor, 1.2) : Theme.navigationBar.itemColor
        }
    }

    Component {
        id: defaultHeader
        Rectangle {
            readonly property bool hasLogo: navigation.drawerLogoSource.toString() !== ""
            width: ListView.view ? ListView.view.width : 0
            height: hasLogo ? navigation.drawerLogoHeight + navigation.statusBarOffset : navigation.statusBarOffset
            color: hasLogo ? navigation.drawerLogoBackgroundColor : "transparent"

            AppImage {
                anchors.fill: parent
                anchors.topMargin: navigation.statusBarOffset
                source: navigation.drawerLogoSource
                fillMode: Image.PreserveAspectFit
                visible: parent.hasLogo
            }
        }
    }

    QtObject {
        id: _private

        function createDrawerButtonContent() {
            const button = navigation.navDrawerButton
            const previous = button.contentItem
            button.contentItem = navigation.drawerFixed || !navigation.navigationDrawerItem
                                 ? null : navigation.navigationDrawerItem.createObject(button)
            if (previous)
                previous.destroy()
        }
    }
}

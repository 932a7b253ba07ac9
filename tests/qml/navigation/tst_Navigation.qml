import QtQuick
import QtQuick.Controls
import QtTest
import Daxum
import "../fixture"

// The navigation: modes by platform, the drawer button's place, a top tab bar's
// offsets, the status-bar offset, a fixed drawer and removing items.
AppTestCase {
    id: testCase
    name: "Navigation"

    Component {
        id: navigationComponent
        Navigation {
            NavigationItem {
                title: "One"
                NavigationStack { AppPage { title: "one" } }
            }
            NavigationItem {
                title: "Two"
                NavigationStack { AppPage { title: "two" } }
            }
        }
    }

    Component {
        id: stackWithNavigation
        NavigationStack {
            AppPage {
                title: "outer"
                property alias navigation: inner
                Navigation {
                    id: inner
                    NavigationItem {
                        title: "One"
                        NavigationStack { AppPage { title: "one" } }
                    }
                }
            }
        }
    }

    function cleanup() {
        useLook("desktop")
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function create(properties) {
        return createTemporaryObject(navigationComponent, app.contentItem, properties || {})
    }

    function test_modeByPlatform_data() {
        return [
            { tag: "desktop", look: "desktop", mode: 2, tabs: false, drawer: true },
            { tag: "android", look: "android", mode: 2, tabs: false, drawer: true },
            { tag: "ios", look: "ios", mode: 1, tabs: true, drawer: false }
        ]
    }

    function test_modeByPlatform(data) {
        useLook(data.look)
        const navigation = create()
        compare(navigation.navigationMode, data.mode)
        compare(navigation.tabsVisible, data.tabs)
        compare(navigation.drawerVisible, data.drawer)
        compare(navigation.tabs.tabsVisible, data.tabs)
        compare(navigation.drawer.visible, data.drawer)
        compare(navigation.navDrawerButton.visible, data.drawer)
        const stack = navigation.currentNavigationItem.navigationStack
        if (data.drawer)
            compare(stack.navigationBar.leftBarItem, navigation.navDrawerButton, "in the current stack's bar")
        else
            verify(stack.navigationBar.leftBarItem !== navigation.navDrawerButton)
    }

    function test_drawerButtonFollowsCurrentItem() {
        useLook("android")
        const navigation = create()
        navigation.currentIndex = 1
        const second = navigation.currentNavigationItem.navigationStack
        compare(second.navigationBar.leftBarItem, navigation.navDrawerButton, "shown once the content has loaded")
        compare(navigation.navDrawerButton.parent.parent, second.navigationBar._content)
    }

    function test_modeNoneStillSwitches() {
        const navigation = create({ navigationMode: 0 })
        verify(!navigation.tabs.tabsVisible)
        verify(!navigation.drawer.visible)
        verify(!navigation.navDrawerButton.visible)
        navigation.currentIndex = 1
        compare(navigation.currentNavigationItem.page.title, "two")
        compare(navigation.tabs.stackLayout.height, navigation.height)
    }

    function test_tabBarHiddenByPage() {
        const navigation = create({ navigationMode: 1 })
        navigation.currentNavigationItem.page.tabBarHidden = true
        compare(navigation.tabs.tabBar.height, 0)
    }

    function test_headerTabOffsets() {
        useLook("ios")
        const navigation = create()
        navigation.tabPosition = TabBar.Header
        const item = navigation.currentNavigationItem
        const tabHeight = dp(Theme.navigationTabBar.height)
        compare(navigation.tabs.y, dp(Theme.navigationBar.height) + navigation.statusBarOffset)
        compare(item.navigationStack.tabNavigationOffset, -(tabHeight + navigation.tabs.y))
        compare(item.page.tabNavigationOffset, tabHeight)
        item.page.navigationBarHidden = true
        navigation.tabs.repositionTabContent()
        compare(navigation.tabs.y, navigation.statusBarOffset)
        compare(item.navigationStack.tabNavigationOffset, 0)
        compare(item.page.tabNavigationOffset, 0)
        navigation.tabPosition = TabBar.Footer
        compare(navigation.tabs.y, 0)
    }

    function test_statusBarOffsetFromInset() {
        NativeUtils.setSimulatedEdgeInset(44, 0, 0, 0)
        const navigation = create()
        compare(navigation.statusBarOffset, 44)
    }

    function test_insideStackWithBar() {
        useLook("android")
        const stack = createTemporaryObject(stackWithNavigation, app.contentItem)
        const navigation = stack.currentPage.navigation
        compare(navigation.parentNavStack, stack)
        compare(navigation.statusBarOffset, 0)
        compare(stack.defaultLeftBarItem, navigation.navDrawerButton)
        const innerStack = navigation.currentNavigationItem.navigationStack
        verify(innerStack.navigationBar.leftBarItem !== navigation.navDrawerButton)
        verify(innerStack.defaultLeftBarItem !== navigation.navDrawerButton)
    }

    function test_fixedDrawer() {
        const navigation = create({ drawerInline: true, drawerFixed: true })
        compare(navigation.navDrawerButton.width, 0)
        verify(navigation.drawer.isOpen)
        verify(!navigation.drawer.close())
        compare(navigation.tabs.x, navigation.drawer.x + navigation.drawer.width)
    }

    function test_removeCurrentItem() {
        useLook("android")
        const navigation = create()
        const item = navigation.currentNavigationItem
        const stack = item.navigationStack
        compare(stack.navigationBar.leftBarItem, navigation.navDrawerButton)
        navigation.removeNavigationItem(0)
        compare(navigation.count, 1)
        verify(stack.navigationBar.leftBarItem !== navigation.navDrawerButton)
        compare(item.title, "One", "not destroyed")
        item.destroy()
    }
}

import QtQuick
import QtQuick.Layouts
import QtTest
import Daxum
import "../fixture"

// The tab bar: buttons registered with their bar, the link with a content item, the
// Android marker and dividers, the segments elsewhere.
AppTestCase {
    id: testCase
    name: "AppTabBar"

    Item {
        id: page
        width: 400
        height: 300

        AppTabBar {
            id: bar
            contentContainer: stack
            AppTabButton { id: cloud; text: "Jira Cloud" }
            AppTabButton { id: server; text: "Jira Server"; tabIcon: IconType.star }
        }

        StackLayout {
            id: stack
            y: bar.height
            Item {}
            Item {}
        }
    }

    Component {
        id: threeTabs
        AppTabBar {
            width: 300
            AppTabButton { text: "One" }
            AppTabButton { text: "Two" }
            AppTabButton { text: "Three" }
        }
    }

    function cleanup() {
        useLook("desktop")
        bar.currentIndex = 0
        bar.y = 0
    }

    function test_registration() {
        compare(bar.objectName, "_AppTabBar")
        compare(cloud.control, bar)
        compare(server.index, 1)
        compare(cloud.width, 200)
        verify(cloud.selected)
        compare(bar.height, dp(Theme.tabBar.height))
    }

    function test_linkWithContent() {
        mouseClick(server)
        compare(bar.currentIndex, 1)
        compare(stack.currentIndex, 1)
        stack.currentIndex = 0
        compare(bar.currentIndex, 0)
        verify(cloud.selected)
    }

    function test_androidMarker() {
        useLook("android")
        const marker = bar.background.children[0]
        verify(marker.visible)
        bar.currentIndex = 1
        tryCompare(marker, "x", 200)
        bar.currentIndex = -1
        compare(marker.visible, false)
    }

    function test_dividers() {
        const bottom = bar.background.children[1]
        const top = bar.background.children[2]
        verify(bottom.visible)
        compare(top.visible, false)
        bar.y = page.height - bar.height
        compare(bottom.visible, false)
        verify(top.visible)
        bar.y = 50
        verify(bottom.visible && top.visible)
        useLook("android")
        compare(bottom.visible, false)
    }

    function test_titleColours() {
        useLook("ios")
        const titles = []
        for (const button of [cloud, server]) {
            const row = button.contentItem.children[1].children[2]
            titles.push(row.children[1])
        }
        compare(titles[0].color, Theme.tabBar.subTabTitleColor)
        compare(titles[1].color, Theme.tabBar.subTabTitleOffColor)
        mousePress(server)
        compare(titles[1].color, Theme.tabBar.subTabTitlePressedColor)
        mouseRelease(server)
        compare(titles[1].color, Theme.tabBar.subTabTitleColor)
    }

    function test_iconOnlyWithShowIcon() {
        const iconCell = server.contentItem.children[1].children[2].children[0]
        compare(Theme.tabBar.showIcon, true)
        verify(iconCell.visible)
        compare(cloud.contentItem.children[1].children[2].children[0].visible, false)
        server.showIcon = false
        compare(iconCell.visible, false)
        server.showIcon = Qt.binding(() => server.control.showIcon)
    }

    function test_translucency() {
        bar.translucency = 1
        compare(bar.background.color.a, 0)
        bar.translucency = 0
    }

    // Segments of one outlined control: rounded outer ends, a middle segment showing
    // only its top and bottom lines, separators between the tabs.
    function test_segments() {
        useLook("ios")
        const threeBar = createTemporaryObject(threeTabs, page)
        const padding = dp(Theme.navigationBar.defaultBarItemPadding)
        const parts = []
        for (let i = 0; i < 3; i++) {
            const segmentLayout = threeBar.itemAt(i).contentItem.children[1]
            parts.push({ segment: segmentLayout.children[0].children[0], separator: segmentLayout.children[1] })
        }
        compare(parts[0].segment.x, padding)
        compare(parts[0].segment.radius, dp(7))
        compare(parts[1].segment.x, -dp(5))
        compare(parts[1].segment.width, 100 + dp(10))
        compare(parts[1].segment.radius, 0)
        compare(parts[2].segment.x, -padding)
        compare(parts.map(part => part.separator.visible), [true, true, false])
        compare(parts[0].segment.color, Theme.tintColor)
        compare(parts[1].segment.color.a, 0)
    }
}

import QtQuick
import QtTest
import Daxum
import "../fixture"

// The flickable: bottom room by navigation, direction rules, top speed and the
// scroll to the top on a status-bar tap.
AppTestCase {
    id: testCase
    name: "AppFlickable"

    Component {
        id: flickableComponent
        AppFlickable {
            width: 200
            height: 200
            contentHeight: 2000
            contentWidth: 200
        }
    }

    Component {
        id: navigationComponent
        Navigation {
            NavigationItem {
                title: "One"
                AppFlickable {}
            }
        }
    }

    function cleanup() {
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
        app.dpScale = 1
    }

    function test_bottomMargin_data() {
        return [
            { tag: "outside a navigation", mode: -1, expected: 34 },
            { tag: "bottom tabs", mode: 1, expected: 0 },
            { tag: "tabs and drawer", mode: 3, expected: 0 },
            { tag: "drawer only", mode: 2, expected: 34 }
        ]
    }

    function test_bottomMargin(data) {
        NativeUtils.setSimulatedEdgeInset(0, 0, 34, 0)
        if (data.mode < 0) {
            compare(createTemporaryObject(flickableComponent, app.contentItem).bottomMargin, data.expected)
            return
        }
        const navigation = createTemporaryObject(navigationComponent, app.contentItem, { navigationMode: data.mode })
        const flickable = navigation.getNavigationItem(0).tabContentItem
        compare(flickable.navigationAncestor, navigation)
        compare(flickable.bottomMargin, data.expected)
    }

    function test_direction() {
        const flickable = createTemporaryObject(flickableComponent, app.contentItem)
        verify(!flickable.isHorizontalFlickableDirection)
        verify(flickable.desktopScrollEnabled)
        flickable.flickableDirection = Flickable.HorizontalFlick
        verify(flickable.isHorizontalFlickableDirection)
        verify(!flickable.desktopScrollEnabled)
        flickable.flickableDirection = Flickable.AutoFlickDirection
        verify(!flickable.isHorizontalFlickableDirection, "content as wide as the flickable")
        flickable.contentWidth = 300
        verify(flickable.isHorizontalFlickableDirection)
    }

    function test_maximumFlickVelocity() {
        const factor = app.dp(1)
        app.dpScale = 1 / factor
        // without the desktop wheel helper, which sets its own speed
        const flickable = createTemporaryObject(flickableComponent, app.contentItem, { desktopScrollEnabled: false })
        compare(flickable.maximumFlickVelocity, 3000)
        app.dpScale = 2 / factor
        compare(flickable.maximumFlickVelocity, 6000)
    }

    function test_statusBarTapScrollsVisibleOnly() {
        const shown = createTemporaryObject(flickableComponent, app.contentItem)
        const hidden = createTemporaryObject(flickableComponent, app.contentItem, { visible: false })
        const disabled = createTemporaryObject(flickableComponent, app.contentItem, { scrollsToTop: false })
        for (const flickable of [shown, hidden, disabled])
            flickable.contentY = 500
        NativeUtils.statusBarTapped()
        tryCompare(shown, "contentY", shown.originY)
        compare(hidden.contentY, 500)
        compare(disabled.contentY, 500)
    }
}

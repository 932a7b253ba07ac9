import QtQuick
import QtTest
import Daxum
import "../fixture"

// The action button: shown on Android only unless made visible, placed above the
// bottom safe-area inset, clickable within its touch padding.
AppTestCase {
    id: testCase
    name: "FloatingActionButton"

    Item {
        id: page
        width: 400
        height: 600
    }

    Component {
        id: fabComponent
        FloatingActionButton {}
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function cleanup() {
        useLook("desktop")
        nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
        clickSpy.clear()
    }

    function test_visibilityByPlatform_data() {
        return [
            { tag: "android", look: "android", visible: true },
            { tag: "ios", look: "ios", visible: false },
            { tag: "desktop", look: "desktop", visible: false }
        ]
    }

    function test_visibilityByPlatform(data) {
        useLook(data.look)
        const fab = createTemporaryObject(fabComponent, page)
        clickSpy.target = fab
        compare(fab.visible, data.visible)
        compare(fab.enabled, data.visible)
        mouseClick(fab)
        compare(clickSpy.count, data.visible ? 1 : 0)
        fab.visible = true
        verify(fab.enabled)
        mouseClick(fab)
        compare(clickSpy.count, data.visible ? 2 : 1)
    }

    function test_placement() {
        const fab = createTemporaryObject(fabComponent, page, { visible: true })
        compare(fab.width, dp(50))
        const padding = dp(Theme.navigationBar.defaultBarItemPadding)
        compare(fab.x, page.width - padding - fab.width)
        const y = fab.y
        nativeUtils.setSimulatedEdgeInset(0, 0, 34, 0)
        compare(fab.y, y - 34)
        compare(fab.iconType, IconType.star)
    }

    function test_clickWithinTouchPadding() {
        const fab = createTemporaryObject(fabComponent, page, { visible: true })
        clickSpy.target = fab
        const touchPadding = Math.trunc(dp(Theme.navigationBar.defaultBarItemPadding) / 2)
        mouseClick(fab, fab.width + touchPadding - 1, fab.height / 2)
        compare(clickSpy.count, 1)
    }
}

import QtQuick
import QtTest
import Daxum
import "../fixture"

// The drawer: where a release leaves it, flicks, the shade, taps beside it, keeping it
// open, the narrow form, the right edge and the back key.
AppTestCase {
    id: testCase
    name: "AppDrawer"

    Component {
        id: drawerComponent
        Item {
            property alias drawer: drawer
            property int underneathClicks: 0
            width: 480
            height: 600
            MouseArea {
                anchors.fill: parent
                onClicked: parent.underneathClicks++
            }
            AppDrawer {
                id: drawer
                property int openings: 0
                property int closings: 0
                onOpening: openings++
                onClosing: closings++
            }
        }
    }

    // The first item has no tab and no row, so the rows stand for tabs 1 and 2.
    Component {
        id: navigationComponent
        Navigation {
            navigationMode: navigationModeDrawer
            NavigationItem {
                title: "Hidden"
                showItem: false
                AppPage {}
            }
            NavigationItem {
                title: "Two"
                badgeValue: "3"
                AppPage {}
            }
            NavigationItem {
                title: "Three"
                AppPage {}
            }
        }
    }

    function init() {
        app.dpScale = 1 / app.dp(1)
    }

    function cleanup() {
        app.dpScale = 1
        useLook("desktop")
    }

    function create(properties) {
        const holder = createTemporaryObject(drawerComponent, app.contentItem)
        for (const key in properties)
            holder.drawer[key] = properties[key]
        tryVerify(() => !holder.drawer.dragArea.drag.active)
        return holder
    }

    // Pulls the closed drawer out by `distance` and releases it without speed.
    function pullOut(holder, distance) {
        const drawer = holder.drawer
        mousePress(holder, 5, 300)
        for (let x = 10; x <= 60; x += 10)
            mouseMove(holder, x, 300, 5)
        verify(drawer.dragArea.drag.active)
        drawer.x = -drawer.width + distance
        wait(300)
        mouseRelease(holder, 60, 300)
    }

    function backKey() {
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        return event.accepted
    }

    function test_releaseByPosition_data() {
        return [
            { tag: "150 of 240 opens", distance: 150, open: true },
            { tag: "100 closes", distance: 100, open: false },
            { tag: "exactly half closes", distance: 120, open: false }
        ]
    }

    function test_releaseByPosition(data) {
        const holder = create()
        const drawer = holder.drawer
        compare(drawer.width, 240)
        pullOut(holder, data.distance)
        compare(drawer.isOpen, data.open)
        tryCompare(drawer, "x", data.open ? 0 : -240)
        compare(drawer.openings, data.open ? 1 : 0)
    }

    function test_flickToggles() {
        const holder = create()
        const drawer = holder.drawer
        mousePress(holder, 5, 300)
        for (let x = 15; x <= 85; x += 10)
            mouseMove(holder, x, 300, 1)
        mouseRelease(holder, 85, 300, Qt.LeftButton, Qt.NoModifier, 1)
        verify(drawer.isOpen, "a quick pull opens whatever the distance")
    }

    function test_pressAboveStartZone() {
        const holder = create({ slideInStartY: 100 })
        mousePress(holder, 5, 50)
        mouseMove(holder, 100, 50, 5)
        mouseMove(holder, 200, 50, 5)
        mouseRelease(holder, 200, 50)
        compare(holder.drawer.x, -240)
        verify(!holder.drawer.isOpen)
    }

    function test_shadeAndTapBeside() {
        const holder = create()
        const drawer = holder.drawer
        drawer.x = -120
        compare(drawer.children[0].color.a, 0.25)
        verify(drawer.open())
        verify(!drawer.open(), "already open")
        tryCompare(drawer, "x", 0)
        mouseClick(holder, 400, 300)
        verify(!drawer.isOpen)
        compare(holder.underneathClicks, 0, "the tap reaches nothing else")
        compare(drawer.closings, 1)
    }

    function test_keepOpen() {
        const holder = create()
        const drawer = holder.drawer
        drawer.keepOpen = true
        verify(drawer.isOpen)
        verify(!drawer.close())
        verify(!backKey())
        verify(drawer.isOpen)
        drawer.minifyEnabled = true
        verify(drawer.minified)
        tryCompare(drawer, "width", 50)
        drawer.toggle()
        tryCompare(drawer, "width", 240)
        verify(drawer.isOpen)
    }

    function test_rightEdge() {
        const holder = create({ drawerPosition: 2 })
        const drawer = holder.drawer
        compare(drawer.x, 480)
        mousePress(holder, 475, 300)
        mouseMove(holder, 460, 300, 5)
        mouseMove(holder, 440, 300, 5)
        verify(drawer.dragArea.drag.active, "the strip lies along the right edge")
        mouseRelease(holder, 440, 300)
        drawer.open()
        tryCompare(drawer, "x", 240)
        mouseClick(holder, 100, 300)
        verify(!drawer.isOpen)
    }

    function test_backKeyClosesOnce() {
        const holder = create()
        holder.drawer.open()
        verify(backKey())
        verify(!holder.drawer.isOpen)
        verify(!backKey())
    }

    function test_drawerRows() {
        useLook("android")
        const navigation = createTemporaryObject(navigationComponent, app.contentItem)
        const list = navigation.drawerListView
        compare(list.count, 2)
        list.forceLayout()
        const two = list.itemAtIndex(0)
        const three = list.itemAtIndex(1)
        compare([two.text, three.text], ["Two", "Three"])
        compare(two.badgeValue, "3")
        compare(navigation.currentIndex, 1)
        verify(two.active)
        verify(!three.active)

        navigation.drawer.open()
        tryVerify(() => navigation.drawer.x === 0)
        mouseClick(three)
        compare(navigation.currentIndex, 2)
        verify(three.active && !two.active)
        verify(!navigation.drawer.isOpen, "a selection closes the drawer")

        navigation.getNavigationItem(1).enabled = false
        verify(!two.enabled, "a row follows its own item")
        verify(three.enabled)
        navigation.getNavigationItem(1).title = "Second"
        list.forceLayout()
        compare(list.itemAtIndex(0).text, "Second", "rows rebuilt")
    }

    // However the drawer closes, its shade and catcher leave the content to the clicks.
    function test_closedDrawerLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "tap beside", way: "tap beside" },
            { tag: "close", way: "close" },
            { tag: "toggle", way: "toggle" },
        ]
    }

    function test_closedDrawerLeavesNothingBehind(data) {
        const holder = create()
        const drawer = holder.drawer
        verify(drawer.open())
        tryCompare(drawer, "x", 0)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "tap beside":
            mouseClick(holder, 400, 300)
            break
        case "close":
            drawer.close()
            break
        case "toggle":
            drawer.toggle()
            break
        }
        verify(!drawer.isOpen)
        tryCompare(drawer, "x", -drawer.width)
        const before = holder.underneathClicks
        mouseClick(holder, 100, 300)
        mouseClick(holder, 400, 300)
        compare(holder.underneathClicks, before + 2, "the clicks reach the content")
    }
}

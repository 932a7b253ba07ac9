import QtQuick
import QtTest
import Daxum
import "../fixture"

// Pull to refresh: the arming threshold (also below a header), no second refresh
// while one runs, the docked strip and its way back.
AppTestCase {
    id: testCase
    name: "PullToRefreshHandler"

    Component {
        id: listComponent
        AppListView {
            readonly property alias handler: handler
            width: 200
            height: 300
            model: 30
            delegate: Rectangle {
                width: 200
                height: 40
            }
            PullToRefreshHandler { id: handler }
        }
    }

    // A list whose rows the refresh changes.
    Component {
        id: changingListComponent
        AppListView {
            readonly property alias handler: changingHandler
            width: 200
            height: 300
            model: ListModel {}
            delegate: Rectangle {
                width: 200
                height: 40
            }
            section.property: "day"
            section.delegate: Rectangle {
                width: 200
                height: 62
            }
            onContentHeightChanged: cacheBuffer = Math.max(0, Math.ceil(contentHeight))
            PullToRefreshHandler { id: changingHandler }
        }
    }

    Component {
        id: headerComponent
        Rectangle {
            width: 200
            height: 40
        }
    }

    SignalSpy {
        id: refreshSpy
        signalName: "refresh"
    }

    function createList(properties) {
        const list = createTemporaryObject(listComponent, testCase, properties || {})
        refreshSpy.clear()
        refreshSpy.target = list.handler
        waitForRendering(list)
        return list
    }

    // Drags the list down, puts its content `pull` pixels below its resting top and lets go.
    function pullAndRelease(list, pull) {
        pullAndLetGo(list, pull)
        tryCompare(list, "moving", false)
    }

    // The same, returning while the list still moves back.
    function pullAndLetGo(list, pull) {
        const threshold = Qt.styleHints.startDragDistance
        mousePress(list, 100, 100)
        mouseMove(list, 100, 110 + threshold)
        mouseMove(list, 100, 120 + threshold)
        verify(list.draggingVertically)
        const header = list.headerItem ? list.headerItem.height : 0
        list.contentY = -(list.topMargin + header) - pull
        mouseRelease(list, 100, 120 + threshold)
    }

    function test_threshold_data() {
        return [
            { tag: "exactly the strip", header: false, extra: 0, refreshes: 0 },
            { tag: "one pixel more", header: false, extra: 1, refreshes: 1 },
            { tag: "below a header, exactly", header: true, extra: 0, refreshes: 0 },
            { tag: "below a header, one more", header: true, extra: 1, refreshes: 1 }
        ]
    }

    function test_threshold(data) {
        const list = createList(data.header ? { header: headerComponent } : {})
        compare(list.headerItem ? list.headerItem.height : 0, data.header ? 40 : 0)
        pullAndRelease(list, dp(48) + data.extra)
        compare(refreshSpy.count, data.refreshes)
    }

    function test_noSecondRefreshWhileRefreshing() {
        const list = createList()
        list.handler.onRefresh.connect(() => list.handler.refreshing = true)
        pullAndRelease(list, dp(60))
        compare(refreshSpy.count, 1)
        pullAndRelease(list, dp(120))
        compare(refreshSpy.count, 1)
    }

    function test_dockedStripAndWayBack() {
        const list = createList()
        list.handler.refreshing = true
        compare(list.topMargin, dp(48))
        list.handler.refreshing = false
        verify(list.topMargin > 0)
        tryCompare(list, "topMargin", 0)
    }

    function test_dockAfterPullKeepsInitialMargin() {
        const list = createList()
        list.topMargin = 10
        list.handler.onRefresh.connect(() => list.handler.refreshing = true)
        pullAndRelease(list, dp(60))
        compare(list.topMargin, 10 + dp(48))
        list.handler.refreshing = false
        tryCompare(list, "topMargin", 10)
    }

    function test_undockedEndScrollsToTop() {
        const list = createList()
        list.handler.pullToRefreshEnabled = false
        list.handler.refreshing = true
        compare(list.topMargin, 0)
        list.contentY = 200
        list.handler.pullToRefreshEnabled = true
        list.handler.refreshing = false
        tryCompare(list, "contentY", 0)
    }

    function test_switchedOffEmitsNothing() {
        const list = createList()
        list.handler.pullToRefreshEnabled = false
        pullAndRelease(list, dp(80))
        compare(refreshSpy.count, 0)
    }

    function test_changedRowsComeBackToTheTop_data() {
        return [
            { tag: "rows added at the top", change: model => model.insert(0, [{ day: "a" }, { day: "a" }]) },
            { tag: "a day added at the top", change: model => model.insert(0, [{ day: "z" }]) },
            { tag: "a day added at the top while the strip closes", change: model => model.insert(0, [{ day: "z" }]),
              late: true },
            { tag: "rows added at the end", change: model => model.append([{ day: "d9" }, { day: "d9" }]) },
            { tag: "first row removed", change: model => model.remove(0) },
            { tag: "nothing changed", change: model => {} },
            { tag: "rows added at the top while the strip closes", change: model => model.insert(0, [{ day: "d0" }, { day: "d0" }]),
              late: true },
            { tag: "first row removed while the strip closes", change: model => model.remove(0), late: true },
            { tag: "rows added at the end while the strip closes", change: model => model.append([{ day: "d9" }, { day: "d9" }]),
              late: true },
            { tag: "a day added by a refresh that ends while the list moves back",
              change: model => model.insert(0, [{ day: "z" }]), quick: true },
            { tag: "nothing changed by a refresh that ends while the list moves back", change: model => {},
              quick: true }
        ]
    }

    // Once a refresh has ended, the list rests at its top again, whatever the refresh
    // changed, without being scrolled.
    function test_changedRowsComeBackToTheTop(data) {
        const list = createTemporaryObject(changingListComponent, testCase)
        for (let i = 0; i < 20; ++i)
            list.model.append({ day: "d" + Math.floor(i / 4) })
        refreshSpy.clear()
        refreshSpy.target = list.handler
        waitForRendering(list)
        list.handler.onRefresh.connect(() => list.handler.refreshing = true)
        if (data.quick) {
            pullAndLetGo(list, dp(60))
            verify(list.moving, "the list moves back")
        } else {
            pullAndRelease(list, dp(60))
            tryCompare(list, "contentY", list.originY - list.topMargin)
        }
        compare(refreshSpy.count, 1)
        if (!data.late)
            data.change(list.model)
        list.handler.refreshing = false
        if (data.late) {
            tryVerify(() => list.topMargin < dp(40), 5000, "the strip is closing")
            data.change(list.model)
        }
        tryCompare(list, "topMargin", 0)
        tryVerify(() => !list.moving && list.contentY === list.originY, 5000, "at the top")
    }
}

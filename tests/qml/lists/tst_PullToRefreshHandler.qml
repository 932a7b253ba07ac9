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
        const threshold = Qt.styleHints.startDragDistance
        mousePress(list, 100, 100)
        mouseMove(list, 100, 110 + threshold)
        mouseMove(list, 100, 120 + threshold)
        verify(list.draggingVertically)
        const header = list.headerItem ? list.headerItem.height : 0
        list.contentY = -(list.topMargin + header) - pull
        mouseRelease(list, 100, 120 + threshold)
        tryCompare(list, "moving", false)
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
}

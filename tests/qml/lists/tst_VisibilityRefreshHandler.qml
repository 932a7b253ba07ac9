import QtQuick
import QtTest
import Daxum
import "../fixture"

// Refresh on coming into view: a footer each time it comes wholly into view, a
// header when the list is pulled past its top, nothing while it cannot refresh.
AppTestCase {
    id: testCase
    name: "VisibilityRefreshHandler"

    Component {
        id: footerList
        ListView {
            width: 200
            height: 300
            model: 30
            delegate: Rectangle {
                width: 200
                height: 40
            }
            footer: VisibilityRefreshHandler {}
        }
    }

    Component {
        id: headerList
        ListView {
            width: 200
            height: 300
            model: 30
            delegate: Rectangle {
                width: 200
                height: 40
            }
            header: VisibilityRefreshHandler {}
        }
    }

    SignalSpy {
        id: refreshSpy
        signalName: "refresh"
    }

    function createList(component, properties) {
        const list = createTemporaryObject(component, testCase, properties || {})
        refreshSpy.clear()
        refreshSpy.target = list.footerItem || list.headerItem
        waitForRendering(list)
        return list
    }

    function test_footerFiresEachTimeItComesIntoView() {
        const list = createList(footerList)
        list.positionViewAtEnd()
        tryCompare(refreshSpy, "count", 1)
        list.contentY = 0
        wait(0)
        list.positionViewAtEnd()
        tryCompare(refreshSpy, "count", 2)
    }

    function test_footerWhollyInViewAtStartWaitsForLeaving() {
        const list = createList(footerList, { model: 2 })
        list.contentY = -200
        wait(50)
        compare(refreshSpy.count, 0)
        list.contentY = 0
        tryCompare(refreshSpy, "count", 1)
    }

    function test_cannotRefreshTakesNoSpaceAndStaysQuiet() {
        const list = createList(footerList)
        list.footerItem.canRefresh = false
        compare(list.footerItem.height, 0)
        compare(list.footerItem.width, 0)
        list.positionViewAtEnd()
        wait(50)
        compare(refreshSpy.count, 0)
    }

    function test_header_data() {
        return [
            { tag: "pulled a little", pull: 10, refreshes: 1 },
            { tag: "carried past its own height at once", pull: 60, refreshes: 0 }
        ]
    }

    function test_header(data) {
        const list = createList(headerList)
        list.contentY = list.originY - dp(data.pull)
        wait(50)
        compare(refreshSpy.count, data.refreshes)
    }
}

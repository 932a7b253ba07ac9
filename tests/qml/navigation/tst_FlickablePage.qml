import QtQuick
import QtTest
import Daxum
import "../fixture"

// The flickable page: declared items scroll with its flickable, and its indicator.
AppTestCase {
    id: testCase
    name: "FlickablePage"

    Component {
        id: pageComponent
        FlickablePage {
            property alias block: block
            width: 300
            height: 400
            Rectangle {
                id: block
                width: 50
                height: 50
                y: 100
            }
        }
    }

    function test_contentScrolls() {
        const page = createTemporaryObject(pageComponent, app.contentItem)
        const flickable = page.flickable
        compare(flickable.width, page.width)
        compare(page.block.parent.parent, flickable.contentItem, "in a container inside the content")
        compare(page.block.parent.width, flickable.contentItem.width)
        const before = page.block.mapToItem(page, 0, 0).y
        flickable.contentHeight = 1000
        compare(page.block.parent.height, 1000)
        flickable.contentY = 200
        compare(page.block.mapToItem(page, 0, 0).y, before - 200)
    }

    function test_scrollIndicator() {
        const page = createTemporaryObject(pageComponent, app.contentItem)
        const indicator = page.scrollIndicator
        compare(indicator.flickable, page.flickable)
        page.flickable.contentHeight = 2000
        page.flickable.flick(0, -2000)
        tryVerify(() => indicator.visible, 5000, "shown while the content moves")
        page.flickable.cancelFlick()
        tryVerify(() => !indicator.visible)
        indicator.visible = false
        page.flickable.flick(0, 2000)
        tryVerify(() => indicator.opacity > 0)
        verify(!indicator.visible, "stays hidden")
    }
}

import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The empty view: the picture gives way first when space runs short, and its place
// stays reserved without a picture.
WexaTestCase {
    name: "EmptyView"

    Component {
        id: viewComponent
        Item {
            property alias view: view
            width: 300
            height: 600
            EmptyView {
                id: view
                headerText: "No issues were found"
                detailText: "No issues for <i>Done issues</i> found."
            }
        }
    }

    function parts(view) {
        const column = view.children[0]
        return { spacer: column.children[0], image: column.children[1], heading: column.children[2],
                 explanation: column.children[3] }
    }

    function test_picture_and_texts() {
        const holder = createTemporaryObject(viewComponent, app.contentItem)
        const view = holder.view
        const p = parts(view)
        compare(view.width, 300)
        compare(view.height, 600)
        tryCompare(p.image, "status", Image.Ready)
        compare(p.image.height, dp(120))
        verify(!p.spacer.visible)
        view.children[0].forceLayout()
        verify(p.heading.y > p.image.y + p.image.height && p.explanation.y > p.heading.y)
    }

    function test_picture_shrinks_when_space_runs_short() {
        const holder = createTemporaryObject(viewComponent, app.contentItem)
        const view = holder.view
        const p = parts(view)
        holder.height = p.heading.height + p.explanation.height + 3 * dp(20) + dp(50)
        tryCompare(view, "height", holder.height)
        compare(p.image.height, dp(50) - 2 * dp(20))
        verify(p.spacer.visible)
        const column = view.children[0]
        column.forceLayout()
        verify(column.y > -0.01 && column.y + p.explanation.y + p.explanation.height < view.height + 0.01,
               "the texts stay inside the view")
    }

    function test_without_picture_its_place_stays() {
        const holder = createTemporaryObject(viewComponent, app.contentItem)
        const view = holder.view
        view.imageSource = ""
        const p = parts(view)
        compare(p.image.status, Image.Null)
        compare(p.image.height, dp(120))
        view.children[0].forceLayout()
        compare(p.heading.y, p.image.y + dp(120) + dp(20))
    }
}

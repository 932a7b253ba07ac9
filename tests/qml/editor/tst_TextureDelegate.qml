import QtQuick
import QtTest
import Daxum
import "itemsearch.js" as ItemSearch

// An image chooser for a url property: the PNG files beside the bound image are
// offered, and the one clicked reaches the targets.
EditorFixture {
    id: testCase
    name: "TextureDelegate"

    Component {
        id: textureDelegate
        TextureDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property url image: Qt.resolvedUrl("images/red.png")
        }
    }

    function thumbnails(delegate) {
        return ItemSearch.findAll(delegate, item => item.imageData !== undefined)
    }

    function test_folderImagesAreOfferedAndTheClickedOneWritten() {
        const delegate = createDelegate(textureDelegate, { propName: "image" })
        const first = createTemporaryObject(targetComponent, testCase)
        const second = createTemporaryObject(targetComponent, testCase)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        compare(findChild(delegate, "textureItem").fileUrl, first.image)
        compare(findChild(delegate, "delegateCaption").text, "image: red.png")
        const offered = thumbnails(delegate)
        compare(offered.map(each => String(each.imageData).split("/").pop()).sort(), ["blue.png", "green.png", "red.png"])
        const green = offered.filter(each => String(each.imageData).endsWith("/green.png"))[0]
        // Clicked where the column has laid it out.
        tryVerify(() => green.y > 0)
        mouseClick(green)
        compare(String(first.image), String(Qt.resolvedUrl("images/green.png")))
        compare(String(second.image), String(Qt.resolvedUrl("images/green.png")))
        compare(findChild(delegate, "delegateCaption").text, "image: green.png")
    }
}

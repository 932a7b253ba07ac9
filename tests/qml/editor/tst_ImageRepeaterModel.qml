import QtQuick
import QtTest
import Daxum
import "qrc:/qml/DaxumGames/editor"

// One thumbnail: its image at its own size in the middle, and the click that hands
// the image to the enclosing column's `fileUrl`.
TestCase {
    id: testCase
    name: "ImageRepeaterModel"
    when: windowShown
    width: 200
    height: 200
    visible: true

    Component {
        id: columnComponent
        Column {
            property url fileUrl
            width: 120

            ImageRepeaterModel {
                width: 64
                height: 64
                imageData: Qt.resolvedUrl("images/blue.png")
            }
        }
    }

    function test_thumbnail() {
        const column = createTemporaryObject(columnComponent, testCase)
        const thumbnail = column.children[0]
        compare(thumbnail.x, (120 - 64) / 2)
        const image = thumbnail.children[0]
        tryCompare(image, "status", Image.Ready)
        verify(image.sourceSize.width > 0)
        compare(image.width, image.sourceSize.width)
        compare(image.height, image.sourceSize.height)
        compare(image.x, (64 - image.width) / 2)
        compare(image.y, (64 - image.height) / 2)

        mouseClick(thumbnail, 2, 2)
        compare(String(column.fileUrl), String(Qt.resolvedUrl("images/blue.png")))
    }
}

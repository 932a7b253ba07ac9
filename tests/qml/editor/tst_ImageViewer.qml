import QtQuick
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/editor"
import "itemsearch.js" as ItemSearch

// The image chooser: one thumbnail per offered image, replaced when the offer
// changes; a click on a thumbnail chooses its image.
TestCase {
    id: testCase
    name: "ImageViewer"
    when: windowShown
    width: 200
    height: 400
    visible: true

    property Utils utils: Utils {}

    readonly property var images: [Qt.resolvedUrl("images/red.png"), Qt.resolvedUrl("images/green.png"),
                                   Qt.resolvedUrl("images/blue.png")]

    Component {
        id: viewerComponent
        ImageViewer {}
    }

    function thumbnailsOf(viewer) {
        return ItemSearch.findAll(viewer, item => item.imageData !== undefined)
    }

    function urlTexts(urls) {
        return urls.map(url => String(url))
    }

    function test_thumbnailsFollowTheOffer_data() {
        return [
            { tag: "three, then two", first: images, then: images.slice(1) },
            { tag: "three, then none", first: images, then: [] },
            { tag: "one, then three", first: images.slice(0, 1), then: images }
        ]
    }

    function test_thumbnailsFollowTheOffer(data) {
        const viewer = createTemporaryObject(viewerComponent, testCase)
        compare(thumbnailsOf(viewer).length, 0)
        viewer.imageSources = data.first
        compare(urlTexts(thumbnailsOf(viewer).map(thumbnail => thumbnail.imageData)), urlTexts(data.first))
        viewer.imageSources = data.then
        tryVerify(() => thumbnailsOf(viewer).length === data.then.length)
        compare(urlTexts(thumbnailsOf(viewer).map(thumbnail => thumbnail.imageData)), urlTexts(data.then))
    }

    function test_layout() {
        const viewer = createTemporaryObject(viewerComponent, testCase, { imageSources: images })
        compare(viewer.width, 100)
        const thumbnails = thumbnailsOf(viewer)
        for (let i = 0; i < thumbnails.length; i++) {
            compare(thumbnails[i].width, 64)
            compare(thumbnails[i].height, 64)
            compare(thumbnails[i].x, (80 - 64) / 2)
            if (i > 0)
                compare(thumbnails[i].y, thumbnails[i - 1].y + 64 + 6)
        }
        const separator = ItemSearch.find(viewer, item => item.height === 2)
        compare(separator.color, Qt.color("#534f4e"))
        compare(separator.width, 80)
        verify(thumbnails[0].y > separator.y)
        compare(viewer.height, thumbnails[2].y + 64)
    }

    function test_clickChoosesTheImage() {
        const viewer = createTemporaryObject(viewerComponent, testCase, { imageSources: images })
        compare(viewer.text.text, "")
        const second = thumbnailsOf(viewer)[1]
        mouseClick(second)
        compare(String(viewer.fileUrl), String(images[1]))
        compare(viewer.text.text, "green.png")
        const chosen = ItemSearch.find(viewer, item => String(item.source) === String(images[1]) && item.parent.imageData === undefined)
        verify(chosen, "the chosen image is shown above the thumbnails")
        tryCompare(chosen, "status", Image.Ready)
        verify(chosen.sourceSize.width > 0)
        compare(chosen.width, chosen.sourceSize.width)
    }

    Component {
        id: targetComponent
        QtObject {
            property url texture
        }
    }

    function test_boundObjectFollowsTheChoice() {
        const viewer = createTemporaryObject(viewerComponent, testCase, { imageSources: images })
        const target = createTemporaryObject(targetComponent, testCase)
        verify(viewer.addBinding(target, "texture"))
        verify(!viewer.addBinding(target, "texture"), "one binding per object")
        mouseClick(thumbnailsOf(viewer)[2])
        compare(String(target.texture), String(images[2]))
        verify(viewer.removeBinding(target))
        verify(!viewer.removeBinding(target))
        mouseClick(thumbnailsOf(viewer)[0])
        compare(String(viewer.fileUrl), String(images[0]))
        compare(String(target.texture), String(images[2]), "an object let go keeps its value")
    }

    function test_brokenThumbnailComponent() {
        LogMessages.clear()
        const viewer = createTemporaryObject(viewerComponent, testCase,
                                             { __imageRepeaterModelComponent: Qt.createComponent("Missing.qml") })
        viewer.imageSources = images
        compare(thumbnailsOf(viewer).length, 0)
        verify(LogMessages.texts.some(text => text.startsWith("[ImageViewer] ERROR: loading repeater object failed:")),
               LogMessages.texts.join("\n"))
    }
}

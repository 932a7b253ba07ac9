import QtQuick
import QtTest
import Daxum
import "../fixture"

// The image picker over a fake gallery: selection order and badges, the maximum,
// known paths, photos without a cell, failed requests, clicks and the grid's cells.
AppTestCase {
    id: testCase
    name: "ImagePicker"

    readonly property url thumbnail: Qt.resolvedUrl("../controls/images/fallback.png")

    Component {
        id: galleryComponent
        QtObject {
            property var galleryPhotos: []
            property var pending: []
            property int requests: 0
            property string thumbnailPath: String(testCase.thumbnail)
            function fetchGalleryPhotos() {
                const photos = []
                for (let i = 0; i < 40; i++)
                    photos.push({ id: "photo" + i, thumbnailPath: thumbnailPath })
                galleryPhotos = photos
            }
            function getCachedAssetPath(id, callback) {
                requests++
                pending.push({ id: id, callback: callback })
            }
            // Answers the oldest request.
            function answer(success) {
                const request = pending.shift()
                request.callback(success, success ? "/photos/" + request.id + ".jpg" : "")
            }
        }
    }

    Component {
        id: pickerComponent
        ImagePicker {
            width: dp(350)
            height: dp(600)
        }
    }

    function createPicker(properties, galleryProperties) {
        const gallery = createTemporaryObject(galleryComponent, testCase, galleryProperties || {})
        const picker = createTemporaryObject(pickerComponent, app.contentItem,
                                             Object.assign({ _gallery: gallery }, properties || {}))
        tryCompare(picker, "count", 40)
        return { picker: picker, gallery: gallery }
    }

    function selectAnswered(setup, index) {
        setup.picker.select(index)
        if (setup.gallery.pending.length > 0)
            setup.gallery.answer(true)
    }

    function badge(picker, index) {
        return picker.itemAtIndex(index).selectionIndex + 1
    }

    function test_selectionOrder() {
        const setup = createPicker()
        const picker = setup.picker
        for (const index of [7, 3, 12])
            selectAnswered(setup, index)
        compare(picker.selection, ["/photos/photo7.jpg", "/photos/photo3.jpg", "/photos/photo12.jpg"])
        compare(picker.selectionIndices, [7, 3, 12])
        compare([badge(picker, 7), badge(picker, 3), badge(picker, 12)], [1, 2, 3])
        picker.deselect(3)
        compare([badge(picker, 7), badge(picker, 12)], [1, 2])
        compare(picker.itemAtIndex(3).isSelected, false)
        compare(picker.selectedCount, 2)
        picker.deselect(5)
        compare(picker.selectedCount, 2, "deselecting an unselected photo changes nothing")
    }

    function test_maximumAndRepeats() {
        const setup = createPicker()
        const picker = setup.picker
        for (let i = 0; i < 10; i++)
            selectAnswered(setup, i)
        compare(picker.selectedCount, 10)
        picker.select(11)
        compare(setup.gallery.requests, 10, "no request beyond the maximum")
        picker.select(2)
        compare(picker.selectedCount, 10)
        picker.clearSelection()
        compare(picker.selection, [])
    }

    function test_knownPathNeedsNoSecondRequest() {
        const setup = createPicker()
        const picker = setup.picker
        selectAnswered(setup, 4)
        picker.deselect(4)
        picker.select(4)
        compare(setup.gallery.requests, 1)
        compare(picker.selection, ["/photos/photo4.jpg"])
    }

    function test_pendingRequestIsNotRepeated() {
        const setup = createPicker()
        setup.picker.select(4)
        setup.picker.select(4)
        compare(setup.gallery.requests, 1)
        setup.gallery.answer(true)
        compare(setup.picker.selection, ["/photos/photo4.jpg"])
    }

    function test_photoWithoutCell() {
        const setup = createPicker()
        const picker = setup.picker
        compare(picker.itemAtIndex(38), null)
        selectAnswered(setup, 38)
        compare(picker.selection, ["/photos/photo38.jpg"])
        compare(picker.selectionIndices, [38])
    }

    function test_failedRequestLeavesThePhotoUnselected() {
        const setup = createPicker()
        setup.picker.select(1)
        setup.gallery.answer(false)
        compare(setup.picker.selectedCount, 0)
        selectAnswered(setup, 1)
        compare(setup.picker.selectedCount, 1, "the user can try again")
    }

    function test_clicks_data() {
        return [
            { tag: "selects", auto: true, selected: 1 },
            { tag: "only reports", auto: false, selected: 0 },
        ]
    }

    function test_clicks(data) {
        const setup = createPicker({ autoSelectClickedPhotos: data.auto })
        const picker = setup.picker
        const clicked = []
        picker.photoClicked.connect(index => clicked.push(index))
        const cell = picker.itemAtIndex(4)
        tryVerify(() => cell.children[2].status === Image.Ready)
        mouseClick(cell)
        compare(clicked, [4])
        if (setup.gallery.pending.length > 0)
            setup.gallery.answer(true)
        compare(picker.selectedCount, data.selected)
    }

    function test_clickOnAMissingThumbnailReloadsIt() {
        const setup = createPicker({}, { thumbnailPath: Qt.resolvedUrl("missing.png").toString() })
        const picker = setup.picker
        const clicked = []
        picker.photoClicked.connect(index => clicked.push(index))
        const cell = picker.itemAtIndex(0)
        tryVerify(() => cell.children[2].error)
        mouseClick(cell)
        compare(clicked, [])
        compare(setup.gallery.requests, 0)
    }

    function test_cells() {
        const setup = createPicker()
        compare(setup.picker.columns, 3)
        fuzzyCompare(setup.picker.cellWidth, dp(350) / 3, 0.001)
        compare(setup.picker.cellHeight, setup.picker.cellWidth)
    }
}

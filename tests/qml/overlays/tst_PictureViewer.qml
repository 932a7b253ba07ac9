import QtQuick
import QtTest
import Daxum
import "../fixture"

// The picture viewer singleton: one viewer at a time, closing while the picture fades
// out, the picture's size, the back key and the status bar style.
AppTestCase {
    id: testCase
    name: "PictureViewer"

    readonly property url smallPicture: Qt.resolvedUrl("../controls/images/fallback.png")
    readonly property url widePicture: Qt.resolvedUrl("../controls/images/wide.png")
    property var log: []

    Connections {
        target: PictureViewer
        function onOpened(image) { testCase.log.push("opened " + image) }
        function onClosed() { testCase.log.push("closed") }
    }

    Component {
        id: areaComponent
        Item {
            width: 200
            height: 300
        }
    }

    function init() {
        log = []
    }

    function cleanup() {
        PictureViewer.close()
        Theme.colors.statusBarStyle = 0
    }

    function picture(viewer) {
        return viewer.children[1]
    }

    function test_showTwiceKeepsTheFirstViewer() {
        const viewer = PictureViewer.show(app, smallPicture)
        verify(PictureViewer.isOpen)
        compare(viewer.parent, app.contentItem)
        const again = PictureViewer.show(app, widePicture)
        compare(again, viewer)
        compare(viewer.imageSource, smallPicture)
        compare(log, ["opened " + smallPicture])
    }

    function test_closeFadesOutAndDestroys() {
        verify(!PictureViewer.close())
        compare(log, [])
        const viewer = PictureViewer.show(app, smallPicture)
        tryCompare(viewer, "opacity", 1)
        verify(PictureViewer.close())
        verify(!PictureViewer.isOpen)
        compare(PictureViewer.currentViewer, null)
        verify(viewer.visible, "the picture still fades out")
        const next = PictureViewer.show(app, widePicture)
        verify(next !== viewer)
        tryVerify(() => Array.prototype.indexOf.call(app.contentItem.children, viewer) < 0, 5000,
                  "the old viewer goes once it has faded")
        verify(PictureViewer.isOpen)
        compare(log, ["opened " + smallPicture, "closed", "opened " + widePicture])
    }

    function test_pictureSize_data() {
        return [
            { tag: "small, scaled", source: "small", scale: undefined, width: 200, height: 300 },
            { tag: "small, own size", source: "small", scale: false, width: 16, height: 16 },
            { tag: "wide, fitted", source: "wide", scale: false, width: 200, height: 200 },
        ]
    }

    function test_pictureSize(data) {
        const area = createTemporaryObject(areaComponent, app.contentItem)
        const source = data.source === "small" ? smallPicture : widePicture
        const viewer = data.scale === undefined ? PictureViewer.show(area, source)
                                                : PictureViewer.show(area, source, data.scale)
        const image = picture(viewer)
        tryCompare(image, "status", Image.Ready)
        compare(Qt.size(image.width, image.height), Qt.size(data.width, data.height))
        compare(Qt.point(image.x + image.width / 2, image.y + image.height / 2), Qt.point(100, 150))
    }

    function test_tapCloses() {
        const viewer = PictureViewer.show(app, smallPicture)
        tryCompare(viewer, "opacity", 1)
        mouseClick(viewer, 5, viewer.height - 5)
        verify(!PictureViewer.isOpen)
    }

    function test_backKey() {
        const idle = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(idle)
        verify(!idle.accepted, "no picture, the key is left alone")
        PictureViewer.show(app, smallPicture)
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        verify(!PictureViewer.isOpen)
    }

    function test_statusBarHiddenWhileShown() {
        Theme.colors.statusBarStyle = 3
        PictureViewer.show(app, smallPicture)
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleHidden)
        PictureViewer.close()
        compare(Theme.colors.statusBarStyle, 3)
    }

    function test_showWithoutWindowStaysClosed() {
        compare(PictureViewer.show(null, smallPicture), null)
        verify(!PictureViewer.isOpen)
        compare(log, [])
    }

    // However the picture goes, nothing of it is left catching the input.
    function test_gonePictureLeavesNothingBehind_data() {
        return [
            { tag: "tap", way: "tap" },
            { tag: "back key", way: "back key" },
            { tag: "close button", way: "close button" },
            { tag: "close", way: "close" },
            { tag: "close at once", way: "close", atOnce: true },
        ]
    }

    function test_gonePictureLeavesNothingBehind(data) {
        const target = createClickTarget()
        const viewer = PictureViewer.show(app, smallPicture)
        if (!data.atOnce)
            tryCompare(viewer, "opacity", 1)
        switch (data.way) {
        case "tap":
            mouseClick(viewer, 5, viewer.height - 5)
            break
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "close button":
            mouseClick(viewer.children[2])
            break
        case "close":
            PictureViewer.close()
            break
        }
        tryVerify(() => isGone(viewer), 5000, "the picture is gone")
        verify(!PictureViewer.isOpen)
        verifyClickReaches(target, app.contentItem.width / 2, app.contentItem.height / 2)
        verifyClickReaches(target, app.contentItem.width - 5, 5)
    }
}

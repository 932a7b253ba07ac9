import QtQuick
import QtQuick.Window
import QtTest
import Qt5Compat.GraphicalEffects
import Daxum 4.0
import DaxumTest
import "../qml/fixture/gamenetwork/pictures.js" as Pictures

// The social user picture drawn in a real window: its area shows only inside the round
// mask, also where the area is laid out at twice the resolution and scaled back; and
// placeholder, picture and edit strip look as when one layer of them all is cut by an
// opacity mask, pixel by pixel.
TestCase {
    id: testCase
    name: "SocialUserImageRendering"
    when: windowShown

    // The screen's image scale, read by name: 1 on a standard screen, 0.5 on a double-density one.
    property real internalContentScaleFactorForImages: 1

    // A picture wider than high, so that the crop shows: red and blue halves around a
    // green disc, a yellow bar at the top.
    readonly property string wideSvg: '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">'
        + '<rect width="100" height="100" fill="#e00000"/><rect x="100" width="100" height="100" fill="#0000e0"/>'
        + '<circle cx="100" cy="50" r="30" fill="#00c000"/><rect width="200" height="12" fill="#f0f000"/></svg>'
    readonly property string tallSvg: '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120">'
        + '<rect width="60" height="60" fill="#8000c0"/><rect y="60" width="60" height="60" fill="#00a0a0"/></svg>'

    TestHttpServer {
        id: server
    }

    Window {
        id: window

        width: 300
        height: 200
        color: "white"

        SocialUserImage {
            id: image

            x: 50
            y: 50
            width: 100
            height: 100
            placeholderImage: ""
            placeholderBackgroundColor: "red"
        }
    }

    // The same parts as one layer cut by an opacity mask: how the picture looked before.
    Component {
        id: layerDrawing

        Item {
            id: drawing

            property url picture
            property string glyph
            property color background
            property bool editable
            property real radius: container.width / 2

            width: 100
            height: 100

            Item {
                id: container

                readonly property real imageScale: testCase.internalContentScaleFactorForImages

                width: drawing.width / imageScale
                height: drawing.height / imageScale
                y: (drawing.height - height * imageScale) / 2
                scale: imageScale
                transformOrigin: Item.TopLeft

                Rectangle {
                    id: content

                    anchors.fill: parent
                    color: drawing.background
                    layer.enabled: true
                    layer.effect: OpacityMask {
                        maskSource: mask
                    }

                    Text {
                        anchors.centerIn: parent
                        visible: drawing.glyph !== "" && drawing.picture.toString() === ""
                        text: drawing.glyph
                        font.pixelSize: 0.75 * parent.width
                        color: "#bbb"
                    }

                    Image {
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        autoTransform: true
                        smooth: true
                        source: drawing.picture
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 0.35 * parent.height
                        visible: drawing.editable
                        color: "#bbbbbb"
                        opacity: 0.55

                        Text {
                            anchors.centerIn: parent
                            text: "Edit"
                            color: "white"
                            font.pixelSize: parent.height / 2
                        }
                    }
                }

                Rectangle {
                    id: mask

                    anchors.fill: content
                    radius: drawing.radius
                    visible: false
                }
            }
        }
    }

    Component {
        id: pictureComponent

        SocialUserImage {
            width: 100
            height: 100
        }
    }

    function isRed(x, y) {
        const pixel = grabImage(window.contentItem).pixel(x, y)
        return pixel.r > 0.9 && pixel.g < 0.1 && pixel.b < 0.1
    }

    function isWhite(x, y) {
        const pixel = grabImage(window.contentItem).pixel(x, y)
        return pixel.r > 0.9 && pixel.g > 0.9 && pixel.b > 0.9
    }

    function init() {
        image.visible = true
    }

    function test_round_mask_data() {
        return [
            {"tag": "standard screen", "scale": 1},
            {"tag": "double density", "scale": 0.5},
        ]
    }

    function test_round_mask(data) {
        internalContentScaleFactorForImages = data.scale
        window.show()
        waitForRendering(window.contentItem)
        verify(isRed(100, 100), "the centre")
        verify(isRed(100, 53), "just inside the top")
        verify(isRed(53, 100), "just inside the left")
        verify(isRed(130, 130), "inside, towards the lower right")
        for (const corner of [[52, 52], [148, 52], [52, 148], [148, 148], [60, 60]])
            verify(isWhite(corner[0], corner[1]), "the corner at " + corner + " lies outside the circle")
    }

    function test_same_pixels_as_a_masked_layer_data() {
        const cases = [
            {"tag": "placeholder glyph", "glyph": "\uf007"},
            {"tag": "wide picture", "picture": "/wide.svg"},
            {"tag": "tall picture", "picture": "/tall.svg"},
            {"tag": "a picture replaced by another", "before": "/wide.svg", "picture": "/tall.svg"},
            {"tag": "editable placeholder", "glyph": "\uf007", "editable": true},
            {"tag": "editable picture", "picture": "/wide.svg", "editable": true},
            {"tag": "rounded corners", "picture": "/wide.svg", "radius": 20},
            {"tag": "rounded corners, editable", "glyph": "\uf007", "radius": 20, "editable": true},
        ]
        const rows = []
        for (const scale of [1, 0.5]) {
            for (const entry of cases)
                rows.push(Object.assign({}, entry, {"tag": entry.tag + (scale === 1 ? "" : ", double density"),
                                                    "scale": scale}))
        }
        return rows
    }

    // Compared pixel by pixel over the picture and a margin around it. The smoothing of
    // the outline may round differently, most where the strip's edge lies over the
    // background's (each is smoothed by itself); where the area is laid out at twice the
    // resolution, also the picture's hard edges (the layer was drawn large and scaled
    // back). On the whole the pixels are the same.
    function test_same_pixels_as_a_masked_layer(data) {
        server.respond("/wide.svg", 200, wideSvg, "image/svg+xml")
        server.respond("/tall.svg", 200, tallSvg, "image/svg+xml")
        internalContentScaleFactorForImages = data.scale
        image.visible = false
        const address = data.picture ? server.url(data.picture) : ""
        const properties = {"x": 20, "y": 50, "placeholderImage": data.glyph || "", "editable": !!data.editable,
                            "placeholderBackgroundColor": "#406080"}
        const picture = createTemporaryObject(pictureComponent, window.contentItem, properties)
        const loaded = () => Pictures.pictureOf(picture, findChild) !== null
                             && Pictures.pictureOf(picture, findChild).status === Image.Ready
        if (data.before) {
            picture.source = server.url(data.before)
            window.show()
            tryVerify(loaded, 5000, "the first picture loaded")
            waitForRendering(window.contentItem)
        }
        picture.source = address
        const drawing = createTemporaryObject(layerDrawing, window.contentItem,
                                              {"x": 170, "y": 50, "picture": address, "glyph": data.glyph || "",
                                               "editable": !!data.editable, "background": "#406080"})
        if (data.radius !== undefined) {
            picture.radius = data.radius
            drawing.radius = data.radius
        }
        window.show()
        if (address !== "")
            tryVerify(() => loaded() && Pictures.loadedAddress(picture, findChild) === address, 5000, "the picture loaded")
        waitForRendering(window.contentItem)
        const grabbed = grabImage(window.contentItem)
        const largest = data.scale === 1 && !data.editable ? 0.06 : 0.25
        let sum = 0
        let count = 0
        for (let y = 45; y < 155; ++y) {
            for (let x = 15; x < 125; ++x) {
                const shown = grabbed.pixel(x, y)
                const expected = grabbed.pixel(x + 150, y)
                const difference = Math.max(Math.abs(shown.r - expected.r), Math.abs(shown.g - expected.g),
                                            Math.abs(shown.b - expected.b))
                if (difference > largest)
                    fail("pixel " + x + "," + y + " differs by " + difference.toFixed(3))
                sum += difference
                ++count
            }
        }
        verify(sum / count < 0.01, "mean difference " + (sum / count).toFixed(4))
    }
}

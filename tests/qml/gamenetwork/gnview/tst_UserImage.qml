import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork/pictures.js" as Pictures

// The round user picture: the picture address for the screen's density, pictures only
// over http and https (or from the program's resources) and within a size limit, the
// placeholder glyph, the edit strip and the flag's place.
GameNetworkViewHost {
    id: gameNetworkView

    // A screen of a given image density: the picture size is read by name.
    Component {
        id: screenComponent

        Item {
            property real internalContentScaleFactorForImages: 1
            property alias image: image

            width: 100
            height: 100

            UserImage {
                id: image

                width: 100
                height: 100
            }
        }
    }

    TestHttpServer {
        id: server
    }

    SignalSpy {
        id: editSpy

        signalName: "editClicked"
    }

    TestCase {
        id: testCase
        name: "UserImage"
        when: windowShown

        function screen(scale) {
            return createTemporaryObject(screenComponent, gameNetworkView,
                                         {"internalContentScaleFactorForImages": scale, "z": 3})
        }

        // The address the picture is loaded from; empty while no picture is made.
        function shown(image) {
            return Pictures.loadedAddress(image, findChild)
        }

        // A picture of 2 × 2 pixels as text (portable pixmap).
        readonly property string smallPicture: "P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n"

        function test_picture_address_for_the_density_data() {
            const cdn = "https://fbcdn-profile-a.akamaihd.net/hprofile/p50x50/1_50.50.jpg"
            const graph = "http://graph.facebook.com/42/picture?width=50&height=50"
            const server = "http://127.0.0.1:8080/pictures/5f0c3a1b2c3d4e5f6a7b8c9d"
            return [
                {"tag": "hd2 social picture", "scale": 0.25, "source": cdn,
                 "shown": "https://fbcdn-profile-a.akamaihd.net/hprofile/p200x200/1_200.200.jpg"},
                {"tag": "hd2 graph picture", "scale": 0.25, "source": graph,
                 "shown": "http://graph.facebook.com/42/picture?width=200&height=200"},
                {"tag": "hd2 server picture", "scale": 0.25, "source": server, "shown": server + "/400x400"},
                {"tag": "hd social picture", "scale": 0.5, "source": cdn,
                 "shown": "https://fbcdn-profile-a.akamaihd.net/hprofile/p100x100/1_100.100.jpg"},
                {"tag": "hd server picture", "scale": 0.5, "source": server, "shown": server + "/200x200"},
                {"tag": "standard social picture", "scale": 1, "source": cdn, "shown": cdn},
                {"tag": "standard server picture", "scale": 1, "source": server, "shown": server + "/100x100"},
                {"tag": "hd2 other host", "scale": 0.25, "source": "https://example.org/p50x50.png",
                 "shown": "https://example.org/p50x50.png"},
                // Not extended, and not loaded either: an address without a scheme is no web address.
                {"tag": "hd2 pictures at the start", "scale": 0.25, "source": "/pictures/abc", "shown": ""},
                {"tag": "standard pictures at the start", "scale": 1, "source": "/pictures/abc", "shown": ""},
            ]
        }

        function test_picture_address_for_the_density(data) {
            const image = screen(data.scale).image
            image.source = data.source
            compare(shown(image), data.shown)
        }

        function test_placeholder_glyph_while_there_is_no_picture() {
            const image = screen(1).image
            const placeholder = findChild(image, "placeholder")
            verify(placeholder.visible)
            compare(placeholder.text, "\uf007")
            compare(placeholder.font.family, "FontAwesome")
            compare(placeholder.color, Qt.color("#bbb"))
            compare(placeholder.font.pixelSize, 75)
            image.placeholderImage = ""
            verify(!placeholder.visible)
            image.placeholderImage = "\uf007"
            image.source = "http://127.0.0.1:9/pictures/abc"
            verify(!placeholder.visible)
            compare(image.radius, 50)
        }

        // A picture address may come from another player: only web pictures and the
        // program's own resources are loaded; local files, data and other image
        // providers are not even asked for, and the placeholder stays.
        function test_only_web_and_resource_pictures_load_data() {
            server.respond("/small.ppm", 200, smallPicture, "image/x-portable-pixmap")
            return [
                {"tag": "http", "source": server.url("/small.ppm"), "loads": true},
                {"tag": "resource", "loads": true,
                 "source": "qrc:/qml/DaxumGames/gamenetwork/gnView/img/profileIcon.png"},
                {"tag": "local file", "loads": false,
                 "source": Qt.resolvedUrl("../../controls/images/fallback.png")},
                {"tag": "data", "loads": false,
                 "source": "data:image/x-portable-pixmap;base64," + Qt.btoa(smallPicture)},
                {"tag": "other provider", "loads": false, "source": "image://imageasset/ABC-123"},
                {"tag": "provider for web pictures, named directly", "loads": false,
                 "source": "image://userpicture/" + encodeURIComponent(Qt.resolvedUrl("../../controls/images/fallback.png"))},
            ]
        }

        function test_only_web_and_resource_pictures_load(data) {
            const image = screen(1).image
            image.source = data.source
            const picture = Pictures.pictureOf(image, findChild)
            if (data.loads) {
                tryCompare(picture, "status", Image.Ready, 10000)
                verify(picture.implicitWidth > 0)
            } else {
                compare(picture, null, "no picture is made")
                verify(findChild(image, "placeholder").visible)
            }
        }

        // A picture larger than the limit is refused, whether its size is announced or only
        // seen as it arrives; below the limit it loads.
        function test_size_limit_data() {
            const filler = " ".repeat(4 * 1024 * 1024)
            server.respond("/large.ppm", 200, smallPicture + filler, "image/x-portable-pixmap")
            server.respond("/fits.ppm", 200, smallPicture + " ".repeat(1024 * 1024), "image/x-portable-pixmap")
            return [
                {"tag": "within the limit", "path": "/fits.ppm", "status": Image.Ready},
                {"tag": "beyond the limit", "path": "/large.ppm", "status": Image.Error},
            ]
        }

        function test_size_limit(data) {
            const image = screen(1).image
            image.source = server.url(data.path)
            tryCompare(Pictures.pictureOf(image, findChild), "status", data.status, 10000)
        }

        function test_edit_strip_and_click_only_when_editable() {
            const image = screen(1).image
            editSpy.target = image
            editSpy.clear()
            verify(!findChild(image, "editStrip"), "no strip while not editable")
            mouseClick(image)
            compare(editSpy.count, 0)
            image.editable = true
            const strip = findChild(image, "editStrip")
            verify(strip.visible)
            compare(strip.height, 35)
            compare(strip.opacity, 0.55)
            mousePress(image)
            compare(strip.opacity, 0.4)
            mouseRelease(image)
            compare(editSpy.count, 1)
        }

        function test_flag_hangs_out_at_the_lower_left() {
            const image = screen(1).image
            image.flagImageSource = Qt.resolvedUrl("../../../../qml/DaxumGames/gamenetwork/gnView/img/profileIcon.png")
            const flag = Array.from(image.children).find(child => child.locale !== undefined)
            compare(flag.height, 22)
            compare(flag.width, 33)
            compare(flag.x, -8)
            compare(flag.y + flag.height, 108)
            image.displayFlagImage = false
            verify(!flag.visible)
        }
    }
}

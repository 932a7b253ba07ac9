import QtQuick
import QtTest
import Daxum 4.0

// The round user picture: the picture address for the screen's density, the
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
            const parts = findChild(image, "pictureParts").item
            return parts ? findChild(parts, "picture").source.toString() : ""
        }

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
                {"tag": "hd2 pictures at the start", "scale": 0.25, "source": "/pictures/abc", "shown": "/pictures/abc"},
                {"tag": "standard pictures at the start", "scale": 1, "source": "/pictures/abc", "shown": "/pictures/abc"},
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
            image.source = "/pictures/abc"
            verify(!placeholder.visible)
            compare(image.radius, 50)
        }

        function test_edit_strip_and_click_only_when_editable() {
            const image = screen(1).image
            editSpy.target = image
            editSpy.clear()
            const editParts = findChild(image, "editParts")
            verify(!editParts.item, "no strip while not editable")
            mouseClick(image)
            compare(editSpy.count, 0)
            image.editable = true
            const strip = findChild(editParts.item, "editStrip")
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

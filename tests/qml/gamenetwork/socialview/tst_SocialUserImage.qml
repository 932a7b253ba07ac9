import QtQuick
import QtTest
import "../../fixture/gamenetwork"
import "../../fixture/gamenetwork/pictures.js" as Pictures
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The social user picture: the picture address asked for at the screen's density, the
// placeholder glyph in the view's icon font, and the flag of the user's locale.
SocialScope {
    id: root

    FakeGameNetwork {
        id: gameNetwork
    }

    // A screen of a given image density: the picture scale is read by name.
    Component {
        id: screenComponent

        Item {
            property real internalContentScaleFactorForImages: 1
            property alias image: image

            width: 100
            height: 100

            SocialUserImage {
                id: image

                width: 100
                height: 100
            }
        }
    }

    TestCase {
        name: "SocialUserImage"
        when: windowShown

        function screen(scale) {
            return createTemporaryObject(screenComponent, root, {"internalContentScaleFactorForImages": scale})
        }

        // The address the picture is loaded from; empty while no picture is made.
        function shown(image) {
            return Pictures.loadedAddress(image, findChild)
        }

        function test_picture_address_for_the_density_data() {
            const cdn = "https://fbcdn-profile-a.akamaihd.net/hprofile/p50x50/1_50.50.jpg"
            const plainCdn = "http://fbcdn-profile-a.akamaihd.net/hprofile/p50x50/1_50.50.jpg"
            const graph = "https://graph.facebook.com/42/picture?width=50&height=50"
            const plainGraph = "http://graph.facebook.com/42/picture?width=50&height=50"
            const server = "http://127.0.0.1:8080/pictures/5f0c3a1b"
            return [
                {"tag": "k1 delivery network", "k": 1, "source": cdn, "shown": cdn},
                {"tag": "k1 graph", "k": 1, "source": graph, "shown": graph},
                {"tag": "k1 server", "k": 1, "source": server, "shown": server + "/100x100"},
                // Not extended, and not loaded either: an address without a scheme is no web address.
                {"tag": "k1 leading pictures", "k": 1, "source": "/pictures/abc", "shown": ""},
                {"tag": "k2 delivery network", "k": 2, "source": cdn,
                 "shown": "https://fbcdn-profile-a.akamaihd.net/hprofile/p100x100/1_100.100.jpg"},
                {"tag": "k2 plain delivery network", "k": 2, "source": plainCdn,
                 "shown": "http://fbcdn-profile-a.akamaihd.net/hprofile/p100x100/1_100.100.jpg"},
                {"tag": "k2 graph", "k": 2, "source": graph,
                 "shown": "https://graph.facebook.com/42/picture?width=100&height=100"},
                {"tag": "k2 server", "k": 2, "source": server, "shown": server + "/200x200"},
                {"tag": "k4 delivery network", "k": 4, "source": cdn,
                 "shown": "https://fbcdn-profile-a.akamaihd.net/hprofile/p200x200/1_200.200.jpg"},
                {"tag": "k4 plain graph", "k": 4, "source": plainGraph,
                 "shown": "http://graph.facebook.com/42/picture?width=200&height=200"},
                {"tag": "k4 first token only", "k": 4, "source": "https://fbcdn-profile-a.akamaihd.net/p50x50/p50x50.jpg",
                 "shown": "https://fbcdn-profile-a.akamaihd.net/p200x200/p50x50.jpg"},
                {"tag": "k4 server", "k": 4, "source": server, "shown": server + "/400x400"},
                {"tag": "k4 pictures on another host", "k": 4, "source": "https://example.org/pictures/7",
                 "shown": "https://example.org/pictures/7/400x400"},
                {"tag": "k4 leading pictures", "k": 4, "source": "/pictures/abc", "shown": ""},
                {"tag": "k4 other host", "k": 4, "source": "https://example.org/p50x50.png",
                 "shown": "https://example.org/p50x50.png"},
            ]
        }

        function test_picture_address_for_the_density(data) {
            const image = screen(1 / data.k).image
            image.source = data.source
            compare(shown(image), data.shown)
        }

        function test_the_address_is_derived_when_the_source_changes() {
            const density = screen(1)
            const image = density.image
            const cdn = "https://fbcdn-profile-a.akamaihd.net/hprofile/p50x50/1.jpg"
            image.source = cdn
            density.internalContentScaleFactorForImages = 0.25
            image.source = cdn
            compare(shown(image), cdn, "the same source again derives nothing")
            image.source = "http://127.0.0.1/pictures/1"
            compare(shown(image), "http://127.0.0.1/pictures/1/400x400")
            image.source = ""
            compare(shown(image), "")
            verify(findChild(image, "placeholder").visible)
        }

        function test_placeholder_in_the_views_icon_font() {
            const image = screen(1).image
            const placeholder = findChild(image, "placeholder")
            verify(placeholder.visible)
            compare(placeholder.text, "\uf007")
            compare(placeholder.font.family, root.iconFontName)
            image.source = "http://127.0.0.1/pictures/1"
            verify(!placeholder.visible)
        }

        function test_flag_of_the_locale_data() {
            return [
                {"tag": "country of a locale", "locale": "de_AT", "flag": "https://flags.invalid/client/flags/v1/AT.png"},
                {"tag": "country code", "locale": "FR", "flag": "https://flags.invalid/client/flags/v1/FR.png"},
                {"tag": "no locale", "locale": "", "flag": ""},
            ]
        }

        function test_flag_of_the_locale(data) {
            const image = screen(1).image
            image.locale = data.locale
            const flag = image.children[image.children.length - 1]
            compare(flag.source.toString(), data.flag)
            compare(flag.height, 22)
            compare(flag.width, 33)
        }
    }
}

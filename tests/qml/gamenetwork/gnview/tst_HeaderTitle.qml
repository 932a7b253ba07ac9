import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The header title: its default text, the subtitle shown only with a text, and its
// input area, which is off unless its user turns it on.
GameNetworkViewHost {
    id: gameNetworkView

    HeaderTitle {
        id: headerTitle

        y: 100
        z: 3
        width: 300
        height: 48
    }

    TestCase {
        name: "HeaderTitle"
        when: windowShown

        function init() {
            headerTitle.subtitleText = ""
            headerTitle.mouseArea.enabled = false
            headerTitle.overwriteHoverState = false
        }

        function test_title_and_subtitle() {
            compare(headerTitle.text, "Title")
            compare(headerTitle.titleTextItem.font.family, "Dosis")
            compare(headerTitle.titleTextItem.font.pixelSize, Math.round(gameNetworkView.sp(24)))
            verify(!headerTitle.subtitleTextItem.visible)
            headerTitle.subtitleText = "This Week"
            verify(headerTitle.subtitleTextItem.visible)
            compare(headerTitle.subtitleTextItem.font.pixelSize, Math.round(gameNetworkView.sp(12)))
            compare(headerTitle.subtitleTextItem.color.toString(), gameNetworkView.bodyColor.toString())
        }

        function test_lit_only_with_its_area_on_or_by_a_partner() {
            const title = headerTitle.titleTextItem
            mousePress(headerTitle, 5, 24)
            compare(title.color.toString(), gameNetworkView.tintColor.toString())
            mouseRelease(headerTitle, 5, 24)
            headerTitle.mouseArea.enabled = true
            mousePress(headerTitle, 5, 24)
            compare(title.color.toString(), gameNetworkView.tintLightColor.toString())
            mouseRelease(headerTitle, 5, 24)
            compare(title.color.toString(), gameNetworkView.tintColor.toString())
            headerTitle.overwriteHoverState = true
            compare(title.color.toString(), gameNetworkView.tintLightColor.toString())
        }
    }
}

import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The "Show more..." footer of a user search: its place, label and click.
AppTestCase {
    id: testCase
    name: "FriendsLoadMore"

    property var host
    // The name the footer's button reads its view by.
    property var socialViewItem

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: footerComponent

        Item {
            property alias footer: footer

            width: 400
            height: 200

            FriendsLoadMore {
                id: footer
            }
        }
    }

    SignalSpy {
        id: clicks

        signalName: "loadMoreClicked"
    }

    function init() {
        host = createTemporaryObject(hostComponent, app.contentItem)
        socialViewItem = host.socialView
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    function test_click_and_look() {
        const footer = createTemporaryObject(footerComponent, host).footer
        clicks.target = footer
        clicks.clear()
        const button = findChild(footer, "loadMoreButton")
        const padding = dp(Theme.navigationBar.defaultBarItemPadding)
        compare(footer.x, padding)
        compare(footer.width, 400 - padding)
        compare(footer.height, button.height + padding)
        compare(button.text, "Show more...")
        compare(button.textColor, host.socialView.bodyColor)
        mouseClick(button)
        compare(clicks.count, 1)
        translation.selectLanguage("de_DE")
        compare(button.text, "Mehr anzeigen...")
    }
}

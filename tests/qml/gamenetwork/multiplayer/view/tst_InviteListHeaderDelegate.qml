import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The heading of the invitations: its text, centred, in the view's tint, in both languages.
MultiplayerScope {
    id: root

    Item {
        id: invitesView

        width: 400

        InviteListHeaderDelegate {
            id: heading
        }
    }

    TestCase {
        name: "InviteListHeaderDelegate"
        when: windowShown

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function test_text_size_and_place() {
            const label = heading.children[0]
            compare(label.text, "Your Invitations")
            compare(label.font.pixelSize, root.sp(16))
            compare(label.color, root.tintColor)
            compare(heading.width, invitesView.width)
            compare(heading.height, label.height + root.dp(20))
            fuzzyCompare(label.x + label.width / 2, heading.width / 2, 0.5)
            fuzzyCompare(label.y + label.height / 2, heading.height / 2, 0.5)
            translation.selectLanguage("de_DE")
            compare(label.text, "Deine Einladungen")
        }
    }
}

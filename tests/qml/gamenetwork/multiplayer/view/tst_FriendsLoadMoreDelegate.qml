import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The "Show more..." button under the user lists: its look, its size and its signal.
MultiplayerScope {
    id: scope

    FriendsLoadMoreDelegate {
        id: delegate

        width: 300
    }

    SignalSpy {
        id: clickSpy

        target: delegate
        signalName: "loadMoreClicked"
    }

    TestCase {
        name: "FriendsLoadMoreDelegate"
        when: windowShown

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function test_button_and_click() {
            const button = findChild(delegate, "loadMoreButton")
            compare(button.text, "Show more...")
            compare(button.textColor, scope.bodyColor)
            compare(button.textSize, scope.sp(22))
            compare(button.color, Qt.rgba(0, 0, 0, 0))
            compare(delegate.height, button.height + scope.dp(16))
            compare(button.x + button.width / 2, delegate.width / 2)
            clickSpy.clear()
            mouseClick(button)
            compare(clickSpy.count, 1)
        }

        function test_german_text() {
            translation.selectLanguage("de_DE")
            compare(findChild(delegate, "loadMoreButton").text, "Mehr anzeigen...")
        }
    }
}

import QtQuick
import QtTest
import "../../fixture/gamenetwork"
import "../../../../qml/DaxumGames/gamenetwork/socialview/common"

// The button under a leaderboard list: its label in English and German, and a click.
FakeSocialView {
    id: socialView

    Component {
        id: buttonComponent

        LeaderboardLoadMore {
            width: 300
        }
    }

    SignalSpy {
        id: clickSpy

        signalName: "loadMoreClicked"
    }

    TestCase {
        name: "LeaderboardLoadMore"
        when: windowShown

        function test_label_data() {
            return [
                {"tag": "English", "language": "en_EN", "label": "Show more..."},
                {"tag": "German", "language": "de_DE", "label": "Mehr anzeigen..."},
            ]
        }

        function test_label(data) {
            translation.selectLanguage(data.language)
            const button = createTemporaryObject(buttonComponent, socialView)
            const label = findChild(button, "showMoreButton").text
            translation.selectLanguage("en_EN")
            compare(label, data.label)
        }

        function test_click_asks_for_more() {
            const button = createTemporaryObject(buttonComponent, socialView)
            clickSpy.target = button
            clickSpy.clear()
            mouseClick(findChild(button, "showMoreButton"))
            compare(clickSpy.count, 1)
            compare(button.height, findChild(button, "showMoreButton").height + socialView.dp(30))
        }
    }
}

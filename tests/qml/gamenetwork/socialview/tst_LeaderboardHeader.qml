import QtQuick
import QtTest
import "../../fixture/gamenetwork"
import "../../../../qml/DaxumGames/gamenetwork/socialview/common"

// The title of a leaderboard list by its scope, in English and German, and its line.
FakeSocialView {
    id: socialView

    Component {
        id: headerComponent

        LeaderboardHeader {
            width: 300
        }
    }

    TestCase {
        name: "LeaderboardHeader"
        when: windowShown

        function test_title_data() {
            return [
                {"tag": "friends", "friendsOnly": true, "language": "en_EN", "title": "Friends"},
                {"tag": "all users", "friendsOnly": false, "language": "en_EN", "title": "All Users"},
                {"tag": "friends, German", "friendsOnly": true, "language": "de_DE", "title": "Freunde"},
                {"tag": "all users, German", "friendsOnly": false, "language": "de_DE", "title": "Alle User"},
            ]
        }

        function test_title(data) {
            translation.selectLanguage(data.language)
            const header = createTemporaryObject(headerComponent, socialView, {"friendsOnly": data.friendsOnly})
            const title = findChild(header, "title").text
            translation.selectLanguage("en_EN")
            compare(title, data.title)
        }
    }
}

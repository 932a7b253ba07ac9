import QtQuick
import QtTest
import "../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The flag: its address from the game network client reachable by name, in a 3:2 box.
SocialScope {
    id: root

    FakeGameNetwork {
        id: gameNetwork
    }

    SocialFlagImage {
        id: gameFlag

        height: 20
    }

    TestCase {
        name: "SocialFlagImage"
        when: windowShown

        function test_the_address_comes_from_the_reachable_client() {
            gameFlag.locale = "de_AT"
            compare(gameFlag.source.toString(), "https://flags.invalid/client/flags/v1/AT.png")
            compare(gameFlag.width, 30)
            gameFlag.locale = ""
            compare(gameFlag.source.toString(), "")
        }
    }
}

import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The friends list with the friends the emulator gives the signed-in player: one row per
// friend, a click on the row chooses the friend, a click on its button challenges them;
// names with markup are shown as written.
Item {
    id: root

    width: 480
    height: 320

    GameNetworkEmulator {
        id: emulator
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
    }

    FriendsView {
        id: friendsView

        anchors.fill: parent
    }

    SignalSpy {
        id: clickSpy

        target: friendsView
        signalName: "friendClicked"
    }

    SignalSpy {
        id: challengeSpy

        target: friendsView
        signalName: "challengeFriendClicked"
    }

    MarkupTexts {
        id: markup
    }

    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    TestCase {
        id: testCase
        name: "FriendsView"
        when: windowShown

        function rows() {
            const children = friendsView.friendList.column.children
            const found = []
            for (let index = 0; index < children.length; ++index) {
                if (children[index].modelData !== undefined)
                    found.push(children[index])
            }
            return found
        }

        function initTestCase() {
            userStore.clearAll()
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse, 10000)
            const me = gameNetwork.user.userId
            emulator.control("POST", "seed", {
                "users": [{"ref": "ana", "firstName": "Ana", "lastName": "Lima"},
                          {"ref": "ben", "firstName": "Ben", "lastName": "Okoro"}],
                "friends": [{"from": "ana", "to": me, "status": "confirmed"},
                            {"from": "ben", "to": me, "status": "confirmed"}]
            })
            gameNetwork.showFriendList()
            tryVerify(() => gameNetwork.friends !== undefined && gameNetwork.friends.length === 2, 10000)
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            clickSpy.clear()
            challengeSpy.clear()
        }

        function test_one_row_per_friend_under_the_header() {
            const header = findChild(friendsView, "friendListHeader")
            compare(header.height, 40)
            compare(friendsView.friendList.height, friendsView.height - 40)
            compare(rows().map(row => findChild(row, "friendName").text),
                    gameNetwork.friends.map(friend => "Username: " + friend.name))
            compare(gameNetwork.friends.map(friend => friend.name).sort(), ["Ana Lima", "Ben Okoro"])
            verify(friendsView.friendList.backgroundRect.visible)
            friendsView.debugMode = false
            verify(!friendsView.friendList.backgroundRect.visible)
            friendsView.debugMode = true
        }

        function test_names_are_shown_as_written_data() {
            return markup.rows()
        }

        function test_names_are_shown_as_written(data) {
            const friends = gameNetwork.friends
            try {
                gameNetwork.friends = [{"id": 99, "name": data.text}]
                const name = findChild(rows()[0], "friendName")
                compare(name.text, "Username: " + data.text)
                markup.verifyShownAsWritten(testCase, name)
                markup.verifyNothingFetched(testCase)
            } finally {
                gameNetwork.friends = friends
            }
        }

        function test_clicks_on_a_row_data() {
            return [
                {"tag": "beside the name", "onButton": false, "chosen": 1, "challenged": 0},
                {"tag": "on Challenge", "onButton": true, "chosen": 0, "challenged": 1},
            ]
        }

        function test_clicks_on_a_row(data) {
            const row = rows()[1]
            if (data.onButton)
                mouseClick(findChild(row, "challengeButton"))
            else
                mouseClick(row, 10, row.height / 2)
            compare(clickSpy.count, data.chosen)
            compare(challengeSpy.count, data.challenged)
            const spy = data.onButton ? challengeSpy : clickSpy
            compare(spy.signalArguments[0][0].id, gameNetwork.friends[1].id)
        }
    }
}

import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// One invitation row: the inviting player's name as received and the invitation's text
// beside "Accept", which alone answers a press on it; no row for a closed room; empty
// texts where the invitation lacks them.
MultiplayerScope {
    id: root

    // The names the row reads from its list.
    Item {
        id: invitesView

        property var invites: []

        signal inviteClicked(var inviteData)
        signal acceptInviteClicked(var inviteData)

        width: 400
        height: 300

        Column {
            spacing: 2

            Repeater {
                id: repeater

                model: invitesView.invites
                delegate: InviteListItemDelegate {}
            }
        }
    }

    SignalSpy {
        id: clickedSpy

        target: invitesView
        signalName: "inviteClicked"
    }

    SignalSpy {
        id: acceptSpy

        target: invitesView
        signalName: "acceptInviteClicked"
    }

    TestCase {
        name: "InviteListItemDelegate"
        when: windowShown

        function init() {
            // An invitation that lacks a field leaves its text empty without breaking a binding.
            failOnWarning(/Unable to assign|TypeError|ReferenceError/)
            clickedSpy.clear()
            acceptSpy.clear()
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function invitation(user, data) {
            return {"type": "invite", "sent_by_me": false, "user": user, "data": data}
        }

        function showRow(record) {
            invitesView.invites = [record]
            return repeater.itemAt(0)
        }

        function userRow(row) {
            return Array.from(row.children).find(child => child.subtextItem !== undefined)
        }

        function button(row) {
            return Array.from(row.children).find(child => child.paddingHorizontal !== undefined)
        }

        function test_texts_data() {
            return [
                {tag: "named player", user: {"id": 7, "name": "Bob", "profile_picture": "https://pics.invalid/b.png",
                                              "locale": "de_AT"},
                 data: {"inviteText": "Let's Play a Game!", "room": "r7", "closed": false},
                 name: "Bob", subtext: "Let's Play a Game!", picture: "https://pics.invalid/b.png", locale: "de_AT"},
                {tag: "player without a chosen name", user: {"id": 42, "name": "42", "profile_picture": null,
                                                             "locale": null},
                 data: {"inviteText": "Race?", "room": "r42", "closed": false},
                 name: "42", subtext: "Race?", picture: "", locale: ""},
                {tag: "no name, no data", user: {"id": 5}, data: undefined, name: "", subtext: "", picture: "",
                 locale: ""},
            ]
        }

        function test_texts(data) {
            const row = showRow(invitation(data.user, data.data))
            verify(row.visible)
            compare(row.width, invitesView.width)
            compare(row.height, root.dp(48))
            compare(userRow(row).text, data.name)
            compare(userRow(row).subtext, data.subtext)
            compare(String(userRow(row).userImageSource), data.picture)
            compare(userRow(row).locale, data.locale)
            compare(button(row).text, "Accept")
            verify(button(row).visible)
        }

        function test_layout() {
            const row = showRow(invitation({"id": 7, "name": "Bob"}, {"inviteText": "Hi", "room": "r", "closed": false}))
            const accept = button(row)
            compare(accept.x + accept.width, row.width - root.dp(16))
            fuzzyCompare(accept.y + accept.height / 2, row.height / 2, 0.5)
            compare(accept.color, root.tintTransparentColor)
            compare(userRow(row).x, root.dp(16))
            compare(userRow(row).x + userRow(row).width, accept.x - root.dp(16))
        }

        function test_a_closed_room_shows_no_row() {
            invitesView.invites = [invitation({"id": 6, "name": "Cy"}, {"inviteText": "Yo", "room": "c", "closed": false}),
                                   invitation({"id": 7, "name": "Bob"}, {"inviteText": "Hi", "room": "a", "closed": true}),
                                   invitation({"id": 8, "name": "Ann"}, {"inviteText": "Go", "room": "b"})]
            waitForItemPolished(repeater.parent)
            verify(repeater.itemAt(0).visible)
            verify(!repeater.itemAt(1).visible)
            verify(repeater.itemAt(2).visible)
            compare(repeater.itemAt(2).y, root.dp(48) + 2)
        }

        function test_accept_and_row_presses() {
            const record = invitation({"id": 7, "name": "Bob"}, {"inviteText": "Hi", "room": "r", "closed": false})
            const row = showRow(record)
            mouseClick(button(row))
            compare(acceptSpy.count, 1)
            compare(acceptSpy.signalArguments[0][0], record)
            compare(clickedSpy.count, 0)
            mouseClick(row, 10, row.height / 2)
            compare(clickedSpy.count, 1)
            compare(clickedSpy.signalArguments[0][0], record)
            compare(acceptSpy.count, 1)
        }

        function test_german_button() {
            translation.selectLanguage("de_DE")
            const row = showRow(invitation({"id": 7, "name": "Bob"}, {"inviteText": "Hi", "room": "r"}))
            compare(button(row).text, "Annehmen")
        }
    }
}

import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// A player slot: badges and status line by the player's fields, the square size, the
// press feedback and a switched-off slot; the row that builds slots from a list.
MultiplayerScope {
    id: scope

    Component {
        id: userComponent

        MultiplayerUser {}
    }

    Component {
        id: slotComponent

        PlayerView {}
    }

    Component {
        id: rowComponent

        Item {
            property alias row: row

            width: 480
            height: 200

            PlayerBadgesView {
                id: row
            }
        }
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "PlayerView"
        when: windowShown

        function user(fields) {
            return createTemporaryObject(userComponent, scope, fields)
        }

        function slot(fields) {
            const view = createTemporaryObject(slotComponent, scope, fields)
            clickSpy.target = view
            clickSpy.clear()
            return view
        }

        function shown(view, name) {
            const item = findChild(view, name)
            return item.visible
        }

        function test_badges_and_status_data() {
            return [
                {tag: "local host, a friend too", fields: {_localUser: true, isFriend: true, leader: true, connected: true},
                 ready: true, badges: ["hostBadge"], status: "Game Host", statusColor: scope.tintContrastColor},
                {tag: "connected friend", fields: {nickName: "Ada", isFriend: true, connected: true}, ready: true,
                 badges: ["friendBadge", "connectedBadge"], status: "Connected, ready to play",
                 statusColor: scope.tintContrastColor},
                {tag: "invited, room exists", fields: {nickName: "Bo", invited: true}, ready: true, badges: [],
                 status: "Invited", statusColor: scope.tintLightColor},
                {tag: "invited, no room yet", fields: {nickName: "Bo", invited: true}, ready: false, badges: [],
                 status: " ", statusColor: scope.tintLightColor},
                {tag: "free slot", fields: {nickName: "Auto", userId: -2}, ready: true, badges: [], status: " ",
                 statusColor: scope.tintLightColor},
                {tag: "host not ready", fields: {nickName: "Cy", leader: true, connected: true}, ready: false,
                 badges: ["hostBadge"], status: " ", statusColor: scope.tintContrastColor},
            ]
        }

        // The text's lines stand inside the slot's width, not over its neighbours.
        function withinTheSlot(view, text) {
            const left = text.mapToItem(view, (text.width - text.contentWidth) / 2, 0).x
            verify(left >= 0 && left + text.contentWidth <= view.width,
                   text.text + ": " + left + " + " + text.contentWidth + " in " + view.width)
        }

        function test_badges_and_status(data) {
            const view = slot({player: user(data.fields), ready: data.ready})
            for (const badge of ["friendBadge", "hostBadge", "connectedBadge"])
                compare(shown(view, badge), data.badges.indexOf(badge) >= 0, badge)
            const status = findChild(view, "status")
            compare(status.text, data.status)
            compare(status.color.toString(), data.statusColor.toString())
            withinTheSlot(view, status)
            // What accessibility tools read: the same texts and glyphs.
            compare(status.Accessible.name, data.status)
            for (const badge of ["friendBadge", "hostBadge", "connectedBadge"])
                compare(findChild(view, badge).Accessible.name, findChild(view, badge).text, badge)
            compare(findChild(view, "name").Accessible.name, findChild(view, "name").text)
        }

        function test_badge_colours_and_corner() {
            const view = slot({player: user({nickName: "Ada", isFriend: true, connected: true})})
            const image = findChild(view, "friendBadge").parent
            compare(findChild(view, "friendBadge").color.toString(), scope.tintTransparentColor.toString())
            compare(findChild(view, "connectedBadge").color.toString(), scope.tintContrastColor.toString())
            // The badges stand out 5 px beyond the picture's corners.
            compare(findChild(view, "connectedBadge").x, -5)
            compare(findChild(view, "connectedBadge").y, -5)
            const friend = findChild(view, "friendBadge")
            compare(friend.x + friend.width, image.width + 5)
            compare(findChild(view, "connectedBadge").font.family, scope.iconFontName)
        }

        function test_status_and_name_follow_the_player() {
            const player = user({nickName: "Bo", invited: true})
            const view = slot({player: player, ready: false})
            compare(findChild(view, "status").text, " ")
            view.ready = true
            compare(findChild(view, "status").text, "Invited")
            player.connected = true
            compare(findChild(view, "status").text, "Connected, ready to play")
            verify(shown(view, "connectedBadge"))
            player.nickName = "Bob"
            compare(findChild(view, "name").text, "Bob")
            player.nickName = ""
            player.userId = 7
            compare(findChild(view, "name").text, "Player 7")
        }

        function test_names_show_as_plain_text() {
            const view = slot({player: user({nickName: "<b>Ada</b>"})})
            compare(findChild(view, "name").textFormat, Text.PlainText)
            compare(findChild(view, "name").text, "<b>Ada</b>")
        }

        function test_local_user_is_me() {
            const view = slot({player: user({_localUser: true, nickName: "Ada"})})
            compare(findChild(view, "name").text, "Me")
        }

        function test_german_texts_data() {
            return [
                {tag: "host", fields: {_localUser: true, leader: true}, name: "Ich", status: "Spielleiter"},
                {tag: "connected", fields: {userId: 7, connected: true}, name: "Spieler 7",
                 status: "Verbunden, bereit zu spielen"},
                {tag: "invited", fields: {nickName: "Bo", invited: true}, name: "Bo", status: "Eingeladen"},
            ]
        }

        function test_german_texts(data) {
            translation.selectLanguage("de_DE")
            const view = slot({player: user(data.fields), ready: true})
            const texts = [findChild(view, "name").text, findChild(view, "status").text]
            withinTheSlot(view, findChild(view, "status"))
            translation.selectLanguage("en_EN")
            compare(texts, [data.name, data.status])
        }

        function test_without_a_player() {
            const view = slot({ready: true})
            compare(findChild(view, "name").text, "")
            compare(findChild(view, "status").text, " ")
            verify(view.enabled)
            compare(view.opacity, 1)
            for (const badge of ["friendBadge", "hostBadge", "connectedBadge"])
                verify(!shown(view, badge), badge)
        }

        function test_stays_square() {
            const view = slot({})
            compare([view.width, view.height], [74, 74])
            view.width = 100
            compare([view.width, view.height], [100, 100])
            view.height = 80
            compare([view.width, view.height], [80, 80])
            // The picture is half the slot wide.
            compare(findChild(view, "friendBadge").parent.width, 40)
        }

        function test_press_dims_and_click_signals() {
            const player = user({nickName: "Bo"})
            const view = slot({player: player})
            mousePress(view)
            compare(view.opacity, 0.6)
            mouseRelease(view)
            compare(view.opacity, 1)
            compare(clickSpy.count, 1)
            player.enabled = false
            compare(view.opacity, 0.5)
            verify(!view.enabled)
            mouseClick(view)
            compare(clickSpy.count, 1)
            compare(view.opacity, 0.5)
        }

        function test_not_clickable_takes_no_press() {
            const view = slot({player: user({nickName: "Bo"}), clickable: false})
            mousePress(view)
            compare(view.opacity, 1)
            mouseRelease(view)
            compare(clickSpy.count, 0)
        }

        // What a badges row holds: "slot" or "divider" per item, in order.
        function kinds(row) {
            return row.subviews.map(item => item.player !== undefined ? "slot" : "divider")
        }

        function test_badges_row_builds_from_the_list() {
            const row = createTemporaryObject(rowComponent, scope).row
            compare(row.spacing, 20)
            const players = [user({nickName: "A"}), user({nickName: "B"}), user({nickName: "C"})]
            row.players = players
            compare(kinds(row), ["slot", "divider", "slot", "slot"])
            compare(row.subviews.filter(item => item.player !== undefined).map(item => item.player), players)
            const divider = row.subviews[1]
            compare([divider.width, divider.height], [1, 72])
            compare(divider.color, Qt.color("#f4f4f4"))
            const old = row.subviews[0]
            row.players = [players[2]]
            compare(kinds(row), ["slot"])
            compare(row.subviews[0].player, players[2])
            // The old items are gone, not only forgotten.
            tryVerify(() => row.children.length === 1)
            row.ready = true
            verify(row.subviews[0].ready)
        }

        function test_badges_row_hands_ready_on() {
            const row = createTemporaryObject(rowComponent, scope).row
            row.players = [user({nickName: "A"}), user({nickName: "B", invited: true})]
            verify(!row.subviews[2].ready)
            row.ready = true
            compare(findChild(row.subviews[2], "status").text, "Invited")
            row.players = [user({nickName: "A"})]
            verify(row.subviews[0].ready)
        }

        function test_badges_row_without_a_list() {
            const row = createTemporaryObject(rowComponent, scope).row
            row.players = [user({nickName: "A"})]
            row.players = undefined
            compare(row.subviews, [])
            ignoreWarning(/PlayerBadgesView: players is no list/)
            row.players = "A"
            compare(row.subviews, [])
        }
    }
}

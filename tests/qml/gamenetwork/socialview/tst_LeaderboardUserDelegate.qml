import QtQuick
import QtTest
import "../../fixture/gamenetwork"

// A score row in the lists of the leaderboard page: position, display name and score
// texts of an entry, its user filled from the entry, the tint of the signed-in user's
// and of friends' rows, the flag, and a press that opens the user's profile.
FakeSocialView {
    id: socialView

    TestCase {
        name: "LeaderboardUserDelegate"
        when: windowShown

        property var page

        function list(friendsOnly) {
            return findChild(page, friendsOnly ? "friendsOnlyLeaderboard" : "allUsersLeaderboard")
        }

        // The rows of one reply of the given entries.
        function rowsFor(entries, friendsOnly) {
            page.updateLeaderboardData({"scores": entries}, !!friendsOnly)
            return socialView.rowsOf(list(friendsOnly))
        }

        function rowFor(entry, friendsOnly) {
            return rowsFor([entry], friendsOnly)[0]
        }

        function entry(fields) {
            return Object.assign({"pos": 0, "value": "1.0", "user": {"id": 5, "name": "Bo"}}, fields)
        }

        function init() {
            socialView.higlightFriendPlayersWithColorEnabled = true
            socialView.countryCodeEnabled = true
            socialView.profilePushes = []
            socialView.gameNetworkItem.user.userId = 77
            page = socialView.pushLeaderboardPageOnNewStack(this)
        }

        function test_texts_data() {
            return [
                {"tag": "decimal text", "fields": {"value": "15.0"}, "score": "15"},
                {"tag": "half rounds up", "fields": {"value": "2.5"}, "score": "3"},
                {"tag": "negative half rounds up", "fields": {"value": "-2.5"}, "score": "-2"},
                {"tag": "number", "fields": {"value": 1234567}, "score": "1234567"},
                {"tag": "not a number", "fields": {"value": "lots"}, "score": ""},
                {"tag": "empty text", "fields": {"value": ""}, "score": ""},
                {"tag": "null", "fields": {"value": null}, "score": ""},
                {"tag": "first position", "fields": {"pos": 0}, "position": "1"},
                {"tag": "later position", "fields": {"pos": 41}, "position": "42"},
                {"tag": "no position", "fields": {"pos": undefined}, "position": ""},
                {"tag": "position as text", "fields": {"pos": "3"}, "position": ""},
                {"tag": "bare id of another user", "fields": {"user": {"id": 5, "name": "123"}}, "name": "Player 123"},
                {"tag": "bare id of the signed-in user", "fields": {"user": {"id": 77, "name": "123"}},
                 "name": "Me (Player 123)"},
                {"tag": "own name of another user", "fields": {"user": {"id": 5, "name": "customPlayerName"}},
                 "name": "customPlayerName"},
                {"tag": "own name of the signed-in user", "fields": {"user": {"id": 77, "name": "customPlayerName"}},
                 "name": "Me (customPlayerName)"},
                {"tag": "markup stays text", "fields": {"value": "2", "user": {"id": 5, "name": "<b>Bo</b>"}},
                 "name": "<b>Bo</b>"},
                {"tag": "no name of another user", "fields": {"user": {"id": 5, "name": null}}, "name": "Player 5"},
                {"tag": "no name of the signed-in user", "fields": {"user": {"id": 77}}, "name": "Me (Player 77)"},
            ]
        }

        function test_texts(data) {
            const row = rowFor(entry(data.fields))
            const texts = {"score": "score", "position": "position", "name": "name"}
            for (const key in texts) {
                const text = findChild(row, texts[key])
                compare(text.textFormat, Text.PlainText, key)
                if (data[key] !== undefined)
                    compare(text.text, data[key], key)
            }
            verify(!findChild(row, "score").text.includes("NaN"))
        }

        function test_user_is_filled_from_the_entry_data() {
            return [
                {"tag": "friend", "user": {"id": 9, "screen_name": "Cy", "is_friend": true, "locale": "de_AT"},
                 "userId": 9, "isFriend": true, "locale": "de_AT"},
                {"tag": "friendship by status is not taken", "user": {"id": 9, "status": "confirmed"},
                 "userId": 9, "isFriend": false, "locale": ""},
                {"tag": "id 0", "user": {"id": 0}, "userId": -1, "isFriend": false, "locale": ""},
                {"tag": "no id", "user": {"name": "x"}, "userId": -1, "isFriend": false, "locale": ""},
            ]
        }

        function test_user_is_filled_from_the_entry(data) {
            const user = rowFor(entry({"user": data.user})).gameNetworkUser
            compare(user.userId, data.userId)
            compare(user.isFriend, data.isFriend)
            compare(user.locale, data.locale)
        }

        function test_tint_data() {
            const friend = {"id": 9, "name": "Cy", "is_friend": true}
            const own = {"id": 77, "name": "Ada"}
            return [
                {"tag": "own row, all users", "user": own, "friendsOnly": false, "color": socialView.tintLightColor},
                {"tag": "own row, friends", "user": own, "friendsOnly": true, "color": socialView.tintLightColor},
                {"tag": "friend, all users", "user": friend, "friendsOnly": false,
                 "color": socialView.tintUltraLightColor},
                {"tag": "friend, friends", "user": friend, "friendsOnly": true},
                {"tag": "friend, all users, friends not tinted", "user": friend, "friendsOnly": false,
                 "highlightFriends": false},
                {"tag": "own row, friends not tinted", "user": own, "friendsOnly": false,
                 "highlightFriends": false, "color": socialView.tintLightColor},
                {"tag": "other user", "user": {"id": 5, "name": "Bo"}, "friendsOnly": false},
            ]
        }

        function test_tint(data) {
            socialView.higlightFriendPlayersWithColorEnabled = data.highlightFriends !== false
            const highlight = findChild(rowFor(entry({"user": data.user}), data.friendsOnly), "highlight")
            compare(highlight.visible, data.color !== undefined)
            if (data.color === undefined)
                return
            compare(highlight.color, data.color)
            compare(highlight.opacity, 0.3)
        }

        function test_flag_takes_room_only_with_a_locale_it_shows_data() {
            return [
                {"tag": "flag shown", "locale": "de_AT", "countryCodes": true, "flagRoom": true},
                {"tag": "no locale", "locale": undefined, "countryCodes": true, "flagRoom": false},
                {"tag": "flags switched off", "locale": "de_AT", "countryCodes": false, "flagRoom": false},
            ]
        }

        function test_flag_takes_room_only_with_a_locale_it_shows(data) {
            socialView.countryCodeEnabled = data.countryCodes
            const withoutFlag = findChild(rowFor(entry({"user": {"id": 6, "name": "Cy"}})), "name").width
            const row = rowFor(entry({"user": {"id": 5, "name": "Bo", "locale": data.locale}}))
            const flag = findChild(row, "flag")
            compare(flag.visible, data.countryCodes)
            const name = findChild(row, "name")
            compare(name.width, withoutFlag - (data.flagRoom ? flag.width + row.barItemPadding : 0))
            compare(flag.source.toString() === "", data.locale === undefined)
        }

        function test_long_name_is_cut_on_one_line() {
            const name = findChild(rowFor(entry({"user": {"id": 5, "name": "W".repeat(200)}})), "name")
            verify(name.truncated)
            compare(name.lineCount, 1)
        }

        function test_press_opens_the_users_profile() {
            const scoreEntry = entry({"user": {"id": 9, "name": "Cy", "screen_name": "Cy"}})
            const row = rowFor(scoreEntry)
            mouseClick(row)
            compare(socialView.profilePushes.length, 1)
            compare(socialView.profilePushes[0].user, row.gameNetworkUser)
            compare(socialView.profilePushes[0].user.name, "Cy")
            compare(socialView.profilePushes[0].navigationStack, page.navigationStack)
        }
    }
}

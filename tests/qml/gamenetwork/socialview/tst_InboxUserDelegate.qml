import QtQuick
import QtTest
import Daxum
import "../../fixture"

// One conversation row of the social inbox: its texts and colours, and the user it hands
// the page on a click.
AppTestCase {
    id: testCase
    name: "InboxUserDelegate"

    property var host

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    SignalSpy {
        id: pressedSpy

        signalName: "inboxItemPressed"
    }

    function init() {
        failOnWarning(/TypeError|ReferenceError|Unable to assign/)
        host = createTemporaryObject(hostComponent, testCase)
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    // Today or some days back at 15:38 local time, as the service writes it.
    function stamp(daysBack) {
        const day = new Date()
        day.setDate(day.getDate() - daysBack)
        day.setHours(15, 38, 0, 0)
        return day.toISOString()
    }

    // The rows of an inbox page over the given conversations.
    function rowsFor(conversations) {
        host.gameNetwork.inboxEntries = conversations
        host.socialView.pushInboxPage()
        tryVerify(() => !host.socialView.transitioning)
        const page = host.socialView.currentPage
        pressedSpy.target = page
        pressedSpy.clear()
        const list = findChild(page, "conversations")
        waitForItemPolished(list.contentItem)
        return Array.from(list.contentItem.children).filter(child => child.prettyDateTime !== undefined)
    }

    function conversation(daysBack, unreadCount, text) {
        return {"user": {"id": 42, "name": "Ann", "screen_name": "Ann", "locale": "de_AT",
                         "profile_picture": "https://pics.invalid/ann.png"},
                "unread_count": unreadCount,
                "last_message": {"id": 1, "type": "text", "status": "unread", "timestamp": stamp(daysBack),
                                 "data": {"text": text}}}
    }

    function test_texts_data() {
        return [
            {"tag": "yesterday, 2 unread", "daysBack": 1, "unread": 2, "suffix": "Yesterday\n2 unread", "marked": true},
            {"tag": "today, 1 unread", "daysBack": 0, "unread": 1, "suffix": "15:38\n1 unread", "marked": true},
            {"tag": "today, read", "daysBack": 0, "unread": 0, "suffix": "15:38", "marked": false},
            {"tag": "German, yesterday", "daysBack": 1, "unread": 2, "suffix": "Gestern\n2 ungelesen", "marked": true,
             "language": "de_DE"},
            {"tag": "German, today", "daysBack": 0, "unread": 1, "suffix": "15:38\n1 ungelesen", "marked": true,
             "language": "de_DE"},
        ]
    }

    function test_texts(data) {
        translation.selectLanguage(data.language || "en_EN")
        const row = rowsFor([conversation(data.daysBack, data.unread, "See you")])[0]
        const userRow = findChild(row, "userRow")
        compare(userRow.text, "Ann")
        compare(userRow.subtext, "See you")
        compare(findChild(row, "suffix").text, data.suffix)
        compare(row.unread, data.marked)
        compare(row.value, 42)
    }

    // A partner who never chose a name is called as his profile calls him.
    function test_partner_names_data() {
        return [
            {"tag": "own name", "user": {"id": 42, "name": "Ann"}, "name": "Ann"},
            {"tag": "bare id as name", "user": {"id": 42, "name": "17"}, "name": "Player 17"},
            {"tag": "no name", "user": {"id": 42, "name": null}, "name": "Player 42"},
            {"tag": "empty name", "user": {"id": 42, "name": ""}, "name": "Player 42"},
        ]
    }

    function test_partner_names(data) {
        const record = conversation(1, 0, "See you")
        record.user = data.user
        compare(findChild(rowsFor([record])[0], "userRow").text, data.name)
    }

    function test_the_last_message_in_the_tint_and_the_name_in_the_text_colour() {
        const userRow = findChild(rowsFor([conversation(1, 2, "See you")])[0], "userRow")
        compare(userRow.subtextItem.color, host.socialView.tintColor)
        verify(!Qt.colorEqual(userRow.textItem.color, host.socialView.tintColor))
    }

    function test_a_click_hands_the_page_the_user_with_its_id_data() {
        return [{"tag": "with id", "id": 42, "userId": 42}, {"tag": "id 0", "id": 0, "userId": -1}]
    }

    function test_a_click_hands_the_page_the_user_with_its_id(data) {
        const record = conversation(1, 2, "See you")
        record.user.id = data.id
        const row = rowsFor([record])[0]
        mouseClick(row)
        compare(pressedSpy.count, 1)
        const user = pressedSpy.signalArguments[0][0]
        compare(user, row.gameNetworkUser)
        compare(user.userId, data.userId)
        compare(user.nickName, "Ann")
        compare(String(user.profileImageUrl), "https://pics.invalid/ann.png")
        compare(pressedSpy.signalArguments[0][1], record)
    }
}

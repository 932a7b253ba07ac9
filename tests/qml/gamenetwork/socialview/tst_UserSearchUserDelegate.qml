import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/delegates"

// A found user's row: the action button only with an action, Accept told by its type or
// translated label, answered once and then gone with the search repeated, the press
// feedback and selection, the custom data and the bottom line.
AppTestCase {
    id: testCase
    name: "UserSearchUserDelegate"

    property var host
    property var defaultAction

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: pageComponent

        InitializingPage {
            id: listPage

            property alias list: list
            property var view

            ListView {
                id: list

                width: 400
                height: 600
                delegate: UserSearchUserDelegate {
                    socialViewItem: listPage.view
                    defaultAction: testCase.defaultAction
                }
            }
        }
    }

    function init() {
        host = createTemporaryObject(hostComponent, app.contentItem)
        defaultAction = undefined
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    // A page listing the entries, inside the game's content and gone with it.
    function showEntries(entries) {
        const page = createTemporaryObject(pageComponent, host, {"view": host.socialView})
        page.list.model = entries
        page.list.forceLayout()
        return page
    }

    function row(page, index) {
        return page.list.itemAtIndex(index || 0)
    }

    function responses() {
        return host.gameNetwork.callsOf("sendFriendResponse")
    }

    function test_accept_answers_once_then_the_button_goes_and_the_search_repeats() {
        const page = showEntries([{"text": "Sam", "value": 12, "subText": "Waiting for friend approval",
                                   "action": {"text": "Accept"}}])
        const button = row(page).actionButton
        verify(button.visible)
        compare(button.text, "Accept")
        compare(button.color.toString(), host.socialView.tintLightColor.toString())
        compare(button.textSize, Math.round(sp(15)))
        mouseClick(button)
        verify(!button.enabled)
        compare(page.selections.length, 0, "a press on the button is not one on the row")
        mouseClick(button, undefined, undefined, Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
        compare(responses().length, 1)
        compare(responses()[0][0], 12)
        verify(button.visible, "until the answer comes")
        compare(page.searches, 0)
        responses()[0][1](false)
        verify(!button.visible)
        compare(page.searches, 1)
    }

    function test_which_actions_accept_data() {
        return [
            {"tag": "type accept", "action": {"text": "Yes", "type": "accept"}, "accepts": true},
            {"tag": "translated label", "action": {"text": "Accept"}, "accepts": true},
            {"tag": "other type, same label", "action": {"text": "Accept", "type": "invite"}, "accepts": false},
            {"tag": "other label", "action": {"text": "Add as Friend", "backgroundColor": "#00ff00"}, "accepts": false,
             "color": "#00ff00"},
            {"tag": "German label in German", "action": {"text": "Annehmen"}, "german": true, "accepts": true},
            {"tag": "English label in German", "action": {"text": "Accept"}, "german": true, "accepts": false},
        ]
    }

    function test_which_actions_accept(data) {
        if (data.german)
            translation.selectLanguage("de_DE")
        const page = showEntries([{"text": "Sam", "value": 12, "action": data.action}])
        const button = row(page).actionButton
        compare(button.text, data.action.text)
        compare(button.color.toString(), Qt.color(data.color || host.socialView.tintLightColor).toString())
        mouseClick(button)
        compare(responses().length, data.accepts ? 1 : 0)
        compare(button.enabled, !data.accepts)
    }

    function test_without_an_action_the_row_reaches_its_end_and_takes_every_press() {
        const page = showEntries([{"text": "Sam", "value": 12, "subText": "You are friends"}])
        const cell = row(page)
        verify(!cell.actionButton.visible)
        const userRow = cell.children[1]
        compare(userRow.x + userRow.width, cell.width - dp(16))
        const place = cell.actionButton.mapToItem(cell, cell.actionButton.width / 2, cell.actionButton.height / 2)
        mouseClick(cell, place.x, place.y)
        compare(page.selections.length, 1)
        compare(page.selections[0].gameNetworkUser, cell.gameNetworkUser)
        compare(page.selections[0].gameNetworkUser.userId, 12)
        compare(page.selections[0].modelData.text, "Sam")
    }

    function test_the_default_action_serves_entries_without_one() {
        defaultAction = {"text": "Accept"}
        const page = showEntries([{"text": "Sam", "value": 12}, {"text": "Kim", "value": 13, "action": {"text": "Invite"}}])
        verify(row(page, 0).actionButton.visible)
        compare(row(page, 0).actionButton.text, "Accept")
        compare(row(page, 1).actionButton.text, "Invite")
        mouseClick(row(page, 0).actionButton)
        compare(responses().length, 1)
        compare(responses()[0][0], 12)
    }

    function test_a_press_dims_the_row_until_released_or_taken_over() {
        const entries = []
        for (let index = 0; index < 30; ++index)
            entries.push({"text": "User " + index, "value": index + 1})
        const page = showEntries(entries)
        const cell = row(page)
        mousePress(cell, 20, 20)
        compare(cell.opacity, 0.75)
        mouseRelease(cell, 20, 20)
        compare(cell.opacity, 1)
        mousePress(cell, 20, 20)
        for (let step = 1; step <= 10; ++step)
            mouseMove(cell, 20, 20 - 10 * step)
        verify(page.list.contentY > 0, "the list took the press over")
        compare(cell.opacity, 1)
        mouseRelease(cell, 20, -80)
        compare(cell.opacity, 1)
        compare(page.selections.length, 1)
    }

    function test_custom_data_strings_data() {
        return [
            {"tag": "a value", "customData": "{\"city\": \"Vienna\"}", "city": "Vienna"},
            {"tag": "missing", "customData": "{}", "city": ""},
            {"tag": "zero", "customData": "{\"city\": 0}", "city": ""},
            {"tag": "false", "customData": "{\"city\": false}", "city": ""},
            {"tag": "empty", "customData": "{\"city\": \"\"}", "city": ""},
            {"tag": "no JSON", "customData": "city=Vienna", "city": "", "none": true},
            {"tag": "no custom data", "city": "", "none": true},
        ]
    }

    function test_custom_data_strings(data) {
        const page = showEntries([{"text": "Sam", "value": 12, "customData": data.customData}])
        compare(row(page).getCustomDataString("city"), data.city)
        if (data.none)
            compare(row(page).userCustomData, {})
    }

    function test_row_texts_and_bottom_line() {
        const page = showEntries([{"text": "<b>Sam</b>", "value": 12, "subText": "You are friends",
                                   "profile_picture": "http://127.0.0.1/pictures/1", "locale": "de_AT"}])
        const cell = row(page)
        compare(cell.text, "<b>Sam</b>")
        compare(cell.children[1].textItem.textFormat, Text.PlainText)
        compare(cell.subtext, "You are friends")
        compare(cell.locale, "de_AT")
        compare(cell.height, cell.children[1].height + dp(16))
        const line = cell.children[cell.children.length - 1]
        compare(line.height, 1)
        compare(line.width, cell.width)
        compare(line.y + line.height, cell.height)
        compare(line.color, host.socialView.separatorColor)
        verify(line.visible)
        cell.seperator = false
        verify(!line.visible)
    }
}

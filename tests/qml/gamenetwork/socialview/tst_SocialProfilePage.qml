import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../fixture"
import "../../../../qml/DaxumGames/gamenetwork/socialview/pages"

// The profile page pushed onto a social view over fake clients, its dialogs answered
// on the desktop: whose profile it shows, the friendship and the friend request, the
// name, the picture and the country.
AppTestCase {
    id: testCase
    name: "SocialProfilePage"

    // Shadows the application's system object for the pages declared here, so that a
    // test chooses the platform.
    readonly property QtObject system: QtObject {
        property bool desktopPlatform: true

        function isPlatform(platform) {
            return false
        }
    }
    // What the dialogs showed, copied while they were open.
    property var shownDialogs: []
    property var host
    // The pages declared here find the view's separator colour by name, as the view's
    // own page components do.
    readonly property color separatorColor: host ? host.socialView.separatorColor : "transparent"

    readonly property string invalidNameText: "You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords."

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.shownDialogs = testCase.shownDialogs.concat([{
                "title": dialog.windowTitle,
                "text": dialog.text !== undefined ? dialog.text : "",
                "informativeText": dialog.informativeText !== undefined ? dialog.informativeText : "",

            }])
        }
    }

    // The page under test alone on the view's stack: the view opens on no page of its own.
    Component {
        id: hostComponent

        SocialViewHost {
            socialView.initialPage: null
        }
    }

    Component {
        id: profileComponent

        SocialProfilePage {}
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    // A game's own profile content.
    Component {
        id: customContentComponent

        SocialUserDelegate {
            socialViewItem: testCase.host.socialView
            height: 20
        }
    }

    function init() {
        Theme.stackViewTransitionDuration = 10
        NativeDialogAnswers.clear()
        shownDialogs = []
        system.desktopPlatform = true
        host = createTemporaryObject(hostComponent, app.contentItem)
        host.gameNetwork.user.userId = 7
        host.gameNetwork.user.nickName = "Me Myself"
        host.gameNetwork.user.allowAutoLocaleDetection = false
        host.gameNetwork.user.locale = ""
        host.gameNetwork.userInitiallyInSync = true
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
        Theme.reset(true)
    }

    function user(fields) {
        return createTemporaryObject(userComponent, testCase, fields)
    }

    function push(properties) {
        const view = host.socialView
        view.push(profileComponent, Object.assign({"socialViewItem": view}, properties || {}))
        tryCompare(view, "transitioning", false)
        return view.currentPage
    }

    function part(page, name) {
        return findChild(page, name)
    }

    function shown(page, name) {
        const item = part(page, name)
        return !!item && item.visible
    }

    function callsOf(fn) {
        return host.gameNetwork.callsOf(fn)
    }

    // Clicks spaced out so that two in a row never make a double click.
    function click(item) {
        mouseClick(item, undefined, undefined, Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
    }

    function test_whose_profile_data() {
        return [
            {"tag": "no user", "user": null, "own": true, "multiplayer": true},
            {"tag": "copy of the own user", "user": {"userId": 7, "nickName": "Me Myself"}, "own": true, "multiplayer": true},
            {"tag": "another user", "user": {"userId": 12, "nickName": "Bo"}, "own": false, "multiplayer": true},
            {"tag": "another user, no multiplayer", "user": {"userId": 12, "nickName": "Bo"}, "own": false,
             "multiplayer": false},
        ]
    }

    function test_whose_profile(data) {
        if (!data.multiplayer)
            host.socialView.multiplayerItem = null
        const shownUser = data.user ? user(data.user) : null
        const page = push({"gameNetworkUser": shownUser})
        compare(page.title, "User Profile")
        compare(page.gameNetworkUser === host.gameNetwork.user, data.own)
        compare(page.isLocalUser, data.own)
        compare(part(page, "name").text, data.own ? "Me Myself" : "Bo")
        compare(shown(page, "changeNameButton"), data.own)
        compare(part(page, "picture").editable, data.own)
        compare(part(page, "picture").placeholderFontFamily, host.socialView.iconFontName)
        compare(shown(page, "countrySection"), data.own)
        compare(shown(page, "syncSection"), data.own)
        compare(shown(page, "otherUserSection"), !data.own && data.multiplayer)
    }

    function test_follows_a_change_of_the_signed_in_user() {
        const page = push()
        host.gameNetwork.user.nickName = "Renamed"
        compare(part(page, "name").text, "Renamed")
    }

    function test_friendship_data() {
        return [
            {"tag": "none", "status": "", "text": "", "requestButton": true},
            {"tag": "pending", "status": "pending",
             "text": "You received a friend request from this user, approve it in the chat", "requestButton": false},
            {"tag": "requested", "status": "requested",
             "text": "You sent a friend request to this user, waiting for approval", "requestButton": false},
            {"tag": "confirmed", "status": "confirmed", "text": "You are friends", "requestButton": false},
            {"tag": "unknown", "status": "blocked", "text": "", "requestButton": true},
        ]
    }

    function test_friendship(data) {
        const page = push({"gameNetworkUser": user({"userId": 12}), "friendStatus": data.status})
        compare(page.getTextFromFriendStatus(), data.text)
        compare(shown(page, "friendStatusText"), data.text !== "")
        compare(shown(page, "sendFriendRequestButton"), data.requestButton)
        verify(shown(page, "sendMessageButton"))
    }

    function test_a_friend_is_confirmed_also_in_german() {
        const page = push({"gameNetworkUser": user({"userId": 12, "isFriend": true})})
        translation.selectLanguage("de_DE")
        compare(part(page, "friendStatusText").text, "Ihr seid Freunde")
    }

    function test_send_message_opens_the_chat_on_the_page_stack() {
        const other = user({"userId": 12, "nickName": "Bo"})
        const page = push({"gameNetworkUser": other})
        click(part(page, "sendMessageButton"))
        tryCompare(host.socialView, "transitioning", false)
        compare(host.socialView.depth, 2)
        compare(host.socialView.currentPage.gameNetworkUser, other)
    }

    function test_friend_request_data() {
        return [
            {"tag": "empty text, taken", "accept": true, "text": "", "success": true},
            {"tag": "refused by the service", "accept": true, "text": "Hi, I am Bo", "success": false},
            {"tag": "cancelled", "accept": false, "text": "Hi"},
        ]
    }

    function test_friend_request(data) {
        const other = user({"userId": 12, "nickName": "Bo"})
        const page = push({"gameNetworkUser": other})
        NativeDialogAnswers.answerNext(data.accept, data.text)
        click(part(page, "sendFriendRequestButton"))
        compare(shownDialogs.length, 1)
        compare(shownDialogs[0].title, "Send Friend Request")
        const requests = callsOf("sendFriendRequest")
        compare(requests.length, data.accept ? 1 : 0)
        if (!data.accept)
            return
        compare(requests[0].slice(0, 2), [12, data.text])

        NativeDialogAnswers.answerNext(true)
        requests[0][2](data.success)
        tryCompare(host.socialView, "transitioning", false)
        compare(page.friendStatus, data.success ? "requested" : "")
        compare(host.socialView.depth, data.success ? 2 : 1)
        if (data.success)
            compare(host.socialView.currentPage.gameNetworkUser, other)
        const failureBoxes = shownDialogs.filter(dialog => dialog.informativeText === "The friend request could not be sent.")
        compare(failureBoxes.length, data.success ? 0 : 1)
        compare(NativeDialogAnswers.pendingCount, data.success ? 1 : 0)
    }

    function test_friend_request_failure_in_german() {
        const page = push({"gameNetworkUser": user({"userId": 12})})
        translation.selectLanguage("de_DE")
        NativeDialogAnswers.answerNext(true, "Hallo")
        click(part(page, "sendFriendRequestButton"))
        NativeDialogAnswers.answerNext(true)
        callsOf("sendFriendRequest")[0][2](false)
        compare(shownDialogs[1].informativeText, "Die Freundschaftsanfrage konnte nicht gesendet werden.")
    }

    function test_name_change_data() {
        return [
            {"tag": "valid", "accept": true, "entered": "Skyrunner", "refused": false},
            {"tag": "300 characters", "accept": true, "entered": "a".repeat(300), "refused": false},
            {"tag": "right to left", "accept": true, "entered": "שלום עולם", "refused": false},
            {"tag": "empty", "accept": true, "entered": "", "refused": true},
            {"tag": "starts with a digit", "accept": true, "entered": "1abc", "refused": true},
            {"tag": "swear word", "accept": true, "entered": "Bigidiot", "refused": true},
            {"tag": "cancelled", "accept": false, "entered": "Skyrunner", "refused": false},
        ]
    }

    function test_name_change(data) {
        const page = push()
        NativeDialogAnswers.answerNext(data.accept, data.entered)
        if (data.refused)
            NativeDialogAnswers.answerNext(true)
        click(part(page, "changeNameButton"))
        compare(shownDialogs[0].title, "Change Name")
        compare(callsOf("updateUserName"), data.accept ? [[data.entered]] : [])
        const refusals = shownDialogs.slice(1)
        compare(refusals.map(dialog => [dialog.text, dialog.informativeText]),
                data.refused ? [["", invalidNameText]] : [])
        verify(!page.shownInputNameDialog)
        compare(part(page, "name").text, "Me Myself")
    }

    function test_long_names_are_elided_data() {
        return [
            {"tag": "300 characters", "name": "a".repeat(300)},
            {"tag": "right to left", "name": "שלום ".repeat(60)},
        ]
    }

    function test_long_names_are_elided(data) {
        const page = push()
        host.gameNetwork.user.nickName = data.name
        const name = part(page, "name")
        compare(name.text, data.name)
        verify(name.truncated)
        verify(name.width < page.width)
    }

    function test_two_profile_pages_change_the_name_once() {
        push()
        const top = push()
        NativeDialogAnswers.answerNext(true, "Skyrunner")
        click(part(top, "changeNameButton"))
        compare(callsOf("updateUserName"), [["Skyrunner"]])
    }

    function test_another_screens_input_changes_no_name() {
        push()
        NativeDialogAnswers.answerNext(true, "Skyrunner")
        NativeUtils.displayTextInput("Team name", "", "", "")
        compare(callsOf("updateUserName"), [])
    }

    function test_desktop_picture_picker_data() {
        return [
            {"tag": "picked", "accept": true},
            {"tag": "cancelled", "accept": false},
        ]
    }

    function test_desktop_picture_picker(data) {
        const page = push()
        const picture = Qt.resolvedUrl("../../../../qml/DaxumGames/gamenetwork/gnView/img/aboutIcon.png").toString()
                        .replace("file://", "")
        NativeDialogAnswers.answerNext(data.accept, [picture])
        click(part(page, "picture"))
        compare(shownDialogs.map(dialog => dialog.title), ["Profile Image"])
        const uploads = callsOf("updateUserImage")
        compare(uploads.length, data.accept ? 1 : 0)
        if (data.accept)
            verify(uploads[0][0].toString().endsWith("/gnView/img/aboutIcon.png"), uploads[0][0])
        verify(!page.shownImagePickerDialog)
    }

    // Off the desktop the sheet opens; on this desktop it answers "cancelled" at once.
    function test_photo_sheet_cancelled_at_once_changes_nothing() {
        system.desktopPlatform = false
        const page = push()
        ignoreWarning("Error: displayAlertSheet() not implemented on desktop platforms")
        click(part(page, "picture"))
        verify(!page.shownEditPhotoDialog)
        compare(shownDialogs, [])
        compare(host.gameNetwork.calls.filter(call => /Image/.test(call.fn)), [])
    }

    // A phone's sheet answers later, after the page raised its flag.
    function test_photo_sheet_choice_data() {
        return [
            {"tag": "choose photo", "index": 0, "dialogs": ["Profile Image"], "calls": []},
            {"tag": "take photo", "index": 1, "dialogs": [], "calls": []},
            {"tag": "reset photo", "index": 2, "dialogs": [], "calls": ["resetUserImage"]},
            {"tag": "cancelled", "index": -1, "dialogs": [], "calls": []},
        ]
    }

    function test_photo_sheet_choice(data) {
        system.desktopPlatform = false
        const page = push()
        if (data.index === 1)
            ignoreWarning("Error: displayCameraPicker() not implemented on desktop platforms")
        NativeDialogAnswers.answerNext(false)
        page.shownEditPhotoDialog = true
        NativeUtils.alertSheetFinished(data.index)
        verify(!page.shownEditPhotoDialog)
        verify(!page.shownCameraDialog)
        verify(!page.shownImagePickerDialog)
        compare(shownDialogs.map(dialog => dialog.title), data.dialogs)
        compare(host.gameNetwork.calls.filter(call => /Image/.test(call.fn)).map(call => call.fn), data.calls)
        NativeDialogAnswers.clear()
    }

    function test_another_screens_sheet_changes_no_picture() {
        push()
        NativeUtils.alertSheetFinished(2)
        compare(callsOf("resetUserImage"), [])
    }

    function test_country_text_and_choice_data() {
        return [
            {"tag": "de_AT", "locale": "de_AT", "text": "Your country, Austria, is shown in the leaderboard.",
             "entry": "Austria", "flag": true},
            {"tag": "ast_ES", "locale": "ast_ES", "text": "Your country, Spain, is shown in the leaderboard.",
             "entry": "Spain", "flag": true},
            {"tag": "no locale", "locale": "", "text": "Your country is shown in the leaderboard.",
             "entry": "No Country Set", "flag": false},
            {"tag": "x", "locale": "x", "text": "Your country is shown in the leaderboard.",
             "entry": "No Country Set", "flag": false},
            {"tag": "de_", "locale": "de_", "text": "Your country is shown in the leaderboard.",
             "entry": "No Country Set", "flag": false},
        ]
    }

    function test_country_text_and_choice(data) {
        host.gameNetwork.user.locale = "fr_FR"
        const page = push()
        host.gameNetwork.user.locale = data.locale
        compare(part(page, "countryText").text, data.text)
        compare(part(page, "countryComboBox").currentText, data.entry)
        compare(part(page, "flag").source.toString() !== "", data.flag)
        compare(part(page, "picture").locale, "")
    }

    // The box's first entry in German, on a page made in German and on one open while the
    // language changes; the change sends no country.
    function test_no_country_in_german_data() {
        return [
            {"tag": "page made in German", "before": true, "locale": "", "entry": "Kein Land gesetzt"},
            {"tag": "language changed on the open page", "before": false, "locale": "", "entry": "Kein Land gesetzt"},
            {"tag": "a country stays chosen", "before": false, "locale": "de_AT", "entry": "Austria"},
        ]
    }

    function test_no_country_in_german(data) {
        host.gameNetwork.user.locale = data.locale
        if (data.before)
            translation.selectLanguage("de_DE")
        const page = push()
        const comboBox = part(page, "countryComboBox")
        host.gameNetwork.calls = []
        translation.selectLanguage("de_DE")
        compare(comboBox.model[0], "Kein Land gesetzt")
        compare(comboBox.currentText, data.entry)
        compare(callsOf("updateUserCountryCode"), [])
    }

    function test_country_in_the_picture_when_the_choice_is_off() {
        host.gameNetwork.user.locale = "de_AT"
        host.socialView.countryCodeEnabled = false
        const page = push()
        verify(!shown(page, "countrySection"))
        compare(part(page, "picture").locale, "de_AT")
    }

    function test_choosing_a_country_data() {
        return [
            {"tag": "Vietnam", "entry": "Vietnam", "inSync": true, "sent": [["VN"]], "stored": 1},
            {"tag": "no country", "entry": "No Country Set", "inSync": true, "sent": [[""]], "stored": 0},
            {"tag": "before the first sync", "entry": "Vietnam", "inSync": false, "sent": [], "stored": 0},
        ]
    }

    function test_choosing_a_country(data) {
        host.gameNetwork.user.locale = "fr_FR"
        host.gameNetwork.userInitiallyInSync = data.inSync
        const page = push()
        host.gameNetwork.calls = []
        const comboBox = part(page, "countryComboBox")
        comboBox.currentIndex = comboBox.find(data.entry)
        compare(callsOf("updateUserCountryCode"), data.sent)
        compare(callsOf("storeUserData").length, data.stored)
    }

    // Two own profiles on the stack: the choice on the top one is sent once; the page under
    // it, shown again, follows the locale without sending it again.
    function test_a_covered_own_profile_sends_nothing() {
        host.gameNetwork.user.locale = "fr_FR"
        const covered = push()
        const page = push()
        host.gameNetwork.calls = []
        const comboBox = part(page, "countryComboBox")
        comboBox.currentIndex = comboBox.find("Vietnam")
        // The client's locale follows the sent country.
        host.gameNetwork.user.locale = "vi_VN"
        host.socialView.pop()
        tryCompare(host.socialView, "transitioning", false)
        compare(part(covered, "countryComboBox").currentText, "Vietnam")
        compare(callsOf("updateUserCountryCode"), [["VN"]])
    }

    // The names table calls it "Viet Nam": the entry is found by its code.
    function test_vietnam_stays_chosen() {
        const page = push()
        const comboBox = part(page, "countryComboBox")
        comboBox.currentIndex = comboBox.find("Vietnam")
        host.gameNetwork.user.locale = "vi_VN"
        compare(comboBox.currentText, "Vietnam")
        host.socialView.pop()
        const reopened = push()
        compare(part(reopened, "countryComboBox").currentText, "Vietnam")
        compare(callsOf("updateUserCountryCode").filter(args => args[0] !== "VN"), [])
    }

    // A choice before the first sync is not sent; the sync sets the box back to the
    // locale's country and sends that.
    function test_the_first_sync_sends_the_country_of_the_locale() {
        host.gameNetwork.userInitiallyInSync = false
        host.gameNetwork.user.locale = "fr_FR"
        const page = push()
        const comboBox = part(page, "countryComboBox")
        comboBox.currentIndex = comboBox.find("Vietnam")
        compare(callsOf("updateUserCountryCode"), [])
        host.gameNetwork.userInitiallyInSync = true
        compare(comboBox.currentText, "France")
        compare(callsOf("updateUserCountryCode"), [["FR"]])
    }

    function test_auto_country_data() {
        return [
            {"tag": "switched off", "autoBefore": true, "button": "Disable Auto Country"},
            {"tag": "switched on", "autoBefore": false, "button": "Enable Auto Country"},
        ]
    }

    function test_auto_country(data) {
        const own = host.gameNetwork.user
        if (data.autoBefore)
            own.enableAutoLocaleDetectionAndUpdateLocaleBinding()
        else
            own.locale = "it_IT"
        const page = push()
        const button = part(page, "autoCountryButton")
        compare(button.text, data.button)
        compare(shown(page, "countryComboBox"), !data.autoBefore)
        click(button)
        compare(own.allowAutoLocaleDetection, !data.autoBefore)
        compare(shown(page, "countryComboBox"), data.autoBefore)
        compare(own.locale, data.autoBefore ? "" : own.getSystemLocale())
        compare(callsOf("updateUserLocale"), [[own.locale]])
        compare(callsOf("updateUserCountryCode"), [])
        compare(callsOf("storeUserData").length, 1)
    }

    function test_custom_content_follows_the_shown_user() {
        const shownFirst = user({"userId": 12})
        const page = push({"gameNetworkUser": shownFirst, "profilePageDelegate": customContentComponent})
        const content = part(page, "customContent").item
        compare(content.gameNetworkUser, shownFirst)
        const shownNext = user({"userId": 13})
        page.gameNetworkUser = shownNext
        compare(content.gameNetworkUser, shownNext)
    }

    function test_line_under_custom_content_data() {
        return [
            {"tag": "none", "content": false, "height": 0, "lines": 0},
            {"tag": "shown", "content": true, "height": 20, "lines": 1},
            {"tag": "no height", "content": true, "height": 0, "lines": 0},
        ]
    }

    function test_line_under_custom_content(data) {
        const page = push(data.content ? {"profilePageDelegate": customContentComponent} : {})
        const loader = part(page, "customContent")
        if (data.content)
            loader.item.height = data.height
        const column = loader.parent
        const index = Array.from(column.children).indexOf(loader)
        compare(column.children[index + 1].visible ? 1 : 0, data.lines)
    }

    // A page shorter than its content scrolls and shows where it stands while it moves.
    function test_scroll_indicator_while_the_content_moves() {
        host.anchors.fill = undefined
        host.width = app.contentItem.width
        host.height = 200
        const indicator = part(push(), "scrollIndicator")
        verify(indicator, "an indicator on a page that can scroll")
        verify(!indicator.visible)
        indicator.flickable.flick(0, -2000)
        tryVerify(() => indicator.visible, 5000, "shown while the content moves")
    }
}

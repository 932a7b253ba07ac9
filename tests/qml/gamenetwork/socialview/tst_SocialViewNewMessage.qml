import QtQuick
import QtTest
import Daxum
import "../../fixture"

// The social view's new-message page: a user chosen there opens the chat with that user,
// the signed-in user its own profile, both on the stack that holds the search page.
AppTestCase {
    id: testCase
    name: "SocialViewNewMessage"

    property var host
    property var stack

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    // Stands for the profile page: it keeps what the view pushes it with.
    Component {
        id: profilePageComponent

        SocialPage {
            property var gameNetworkUser
            property var friendStatus
        }
    }

    Component {
        id: stackComponent

        NavigationStack {}
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    function init() {
        host = createTemporaryObject(hostComponent, testCase)
        host.gameNetwork.user.userId = 42
        host.socialView.profilePage = profilePageComponent
        stack = createTemporaryObject(stackComponent, testCase, {"width": 480, "height": 800})
        host.socialView.pushNewMessagePage(stack)
        tryVerify(() => !stack.transitioning)
    }

    function user(id) {
        return createTemporaryObject(userComponent, testCase, {"userId": id})
    }

    function test_the_page_is_a_user_search_titled_new_message() {
        compare(stack.currentPage.title, "New Message")
        compare(stack.currentPage.userSearchUserDelegate, host.socialView.newMessageUserDelegate)
    }

    function test_another_user_opens_the_chat_on_the_page_stack() {
        const viewDepth = host.socialView.depth
        stack.currentPage.userSelected(user(7), {"friendStatus": "confirmed"})
        tryVerify(() => !stack.transitioning)
        compare(stack.currentPage.userId, "7")
        compare(host.socialView.depth, viewDepth)
    }

    function test_the_signed_in_user_opens_the_own_profile_on_the_page_stack() {
        const me = user(42)
        stack.currentPage.userSelected(me, {"friendStatus": "pending"})
        tryVerify(() => !stack.transitioning)
        compare(stack.currentPage.gameNetworkUser, me)
        compare(stack.currentPage.friendStatus, "pending")
    }
}

import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The header of the game network view: its option row (filled when it opens, centred,
// closed by a choice, the back button and the shortcut icons), the turning more icon,
// the title that acts as the back button, and its height.
GameNetworkViewHost {
    id: gameNetworkView

    readonly property var threeOptions: [{"text": "All Time", "iconUrl": Qt.resolvedUrl("../../../../qml/DaxumGames/gamenetwork/gnView/img/timeFrameAlltimeIcon.png")},
                                         {"text": "Without icon"},
                                         {"text": "Profile", "iconUrl": Qt.resolvedUrl("../../../../qml/DaxumGames/gamenetwork/gnView/img/profileIcon.png")}]

    NavigationHeader {
        id: header

        y: 100
        z: 3
        width: 480
    }

    SignalSpy {
        id: backSpy

        target: header
        signalName: "backClicked"
    }

    SignalSpy {
        id: optionSpy

        target: header
        signalName: "moreItemClicked"
    }

    SignalSpy {
        id: leaderboardsSpy

        target: header
        signalName: "leaderboardsClicked"
    }

    TestCase {
        name: "NavigationHeader"
        when: windowShown

        function option(index) {
            return findChild(header, "option" + index)
        }

        function visibleOptions() {
            return [0, 1, 2, 3, 4].map(option).filter(item => item.visible)
        }

        function init() {
            header.hideMoreOptions()
            header.moreOptions = threeOptions
            tryCompare(header.subMoreNav, "y", 0)
            backSpy.clear()
            optionSpy.clear()
            leaderboardsSpy.clear()
        }

        function test_height_is_the_top_bar_and_its_separator() {
            compare(header.height, 49)
        }

        function test_three_options_are_centred() {
            header.showMoreOptions()
            compare(header.moreOptionsNumber, 3)
            const shown = visibleOptions()
            compare(shown.map(item => item.text), ["All Time", "Without icon", "Profile"])
            const row = header.subMoreNav
            tryVerify(() => Math.abs((shown[0].mapToItem(row, 0, 0).x + shown[2].mapToItem(row, shown[2].width, 0).x) / 2
                                     - row.width / 2) < 0.5)
            tryCompare(row, "y", row.height)
        }

        function test_an_option_without_icon_keeps_its_text_in_line() {
            header.showMoreOptions()
            verify(option(0).iconValid)
            verify(!option(1).iconValid)
            const labelOf = item => item.children[0].children[2]
            compare(labelOf(option(1)).mapToItem(header, 0, 0).y, labelOf(option(0)).mapToItem(header, 0, 0).y)
        }

        function test_undefined_options_open_an_empty_row() {
            header.moreOptions = undefined
            header.showMoreOptions()
            compare(header.moreOptionsNumber, 0)
            compare(visibleOptions().length, 0)
            verify(header.subMoreNavVisible)
        }

        function test_options_changed_while_open_show_on_the_next_opening() {
            header.showMoreOptions()
            header.moreOptions = [{"text": "About"}]
            compare(visibleOptions().map(item => item.text), ["All Time", "Without icon", "Profile"])
            header.hideMoreOptions()
            header.showMoreOptions()
            compare(visibleOptions().map(item => item.text), ["About"])
            compare(header.moreOptionsNumber, 1)
        }

        function test_more_icon_opens_the_row_and_turns() {
            const moreIcon = findChild(header, "moreIcon")
            const overlay = findChild(header, "moreIconOverlay")
            compare(overlay.rotation, 0)
            mouseClick(moreIcon)
            verify(header.subMoreNavVisible)
            tryCompare(overlay, "rotation", 90)
            mouseClick(moreIcon)
            verify(!header.subMoreNavVisible)
            tryCompare(overlay, "rotation", 0)
        }

        function test_choosing_an_option_emits_it_and_closes_the_row() {
            header.showMoreOptions()
            tryCompare(header.subMoreNav, "y", header.subMoreNav.height)
            mouseClick(option(2))
            compare(optionSpy.count, 1)
            compare(optionSpy.signalArguments[0][0].text, "Profile")
            verify(!header.subMoreNavVisible)
        }

        function test_leaderboards_icon_closes_the_row() {
            header.showMoreOptions()
            mouseClick(findChild(header, "leaderboardsIcon"))
            compare(leaderboardsSpy.count, 1)
            verify(!header.subMoreNavVisible)
        }

        function test_achievements_icon_hidden_without_achievements() {
            verify(!findChild(header, "achievementsIcon").visible)
        }

        function test_title_acts_as_back_button() {
            header.showMoreOptions()
            mouseClick(findChild(header, "headerTitle"))
            compare(backSpy.count, 1)
            verify(!header.subMoreNavVisible)
        }

        function test_title_and_back_button_light_up_together_data() {
            return [{"tag": "title pressed", "pressed": "headerTitle"},
                    {"tag": "back button pressed", "pressed": "backButton"}]
        }

        function test_title_and_back_button_light_up_together(data) {
            const title = findChild(header, "headerTitle")
            const back = findChild(header, "backButton")
            const arrow = back.children[0].children[1]
            compare(title.titleTextItem.color.toString(), gameNetworkView.tintColor.toString())
            compare(arrow.color.toString(), gameNetworkView.tintColor.toString())
            const pressed = findChild(header, data.pressed)
            mousePress(pressed, 2, pressed.height / 2)
            compare(title.titleTextItem.color.toString(), gameNetworkView.tintLightColor.toString())
            compare(arrow.color.toString(), gameNetworkView.tintLightColor.toString())
            mouseRelease(pressed, 2, pressed.height / 2)
            compare(title.titleTextItem.color.toString(), gameNetworkView.tintColor.toString())
            compare(arrow.color.toString(), gameNetworkView.tintColor.toString())
            compare(backSpy.count, 1)
        }

        function test_title_sizes_set_by_the_header() {
            const title = findChild(header, "headerTitle")
            compare(title.titleTextItem.font.pixelSize, 20)
            compare(title.subtitleTextItem.font.pixelSize, 10)
            verify(!title.subtitleTextItem.visible)
            header.subtitle = "This Week"
            verify(title.subtitleTextItem.visible)
            header.subtitle = ""
        }
    }
}

import QtQuick
import QtTest
import Daxum
import "../fixture"

// The platform switcher: its place in the parent's corner, the look each button sets,
// which button shows as current, and the doubled window scale on desktop.
AppTestCase {
    id: testCase
    name: "PlatformChanger"

    property real initialUiScale

    Component {
        id: changerComponent
        PlatformChanger {}
    }

    function initTestCase() {
        initialUiScale = app.uiScale
    }

    function cleanup() {
        useLook("desktop")
        app.uiScale = initialUiScale
    }

    function test_placement() {
        const changer = createTemporaryObject(changerComponent, testCase)
        verify(changer.visible)
        compare(changer.children.length, 3)
        compare(changer.spacing, dp(8))
        compare(changer.y, dp(4))
        compare(changer.x + changer.width, testCase.width - dp(4))
        verify(changer.children[2].visible)
    }

    function test_switch_data() {
        return [
            { tag: "apple", button: 0, platform: "ios" },
            { tag: "android", button: 1, platform: "android" },
            { tag: "desktop", button: 2, platform: Qt.platform.os },
        ]
    }

    function test_switch(data) {
        const changer = createTemporaryObject(changerComponent, testCase)
        // Start from a look that no button under test sets.
        Theme.platform = data.platform === "ios" ? "android" : "ios"
        app.uiScale = 1
        mouseClick(changer.children[data.button])
        compare(Theme.platform, data.platform)
        compare(app.uiScale, 2)
        for (let index = 0; index < 3; ++index) {
            const button = changer.children[index]
            const current = index === data.button
            compare(button.opacity, current ? 1 : 0.4, "opacity of button " + index)
            compare(button.color, current ? Theme.navigationBar.titleColor : Qt.color("lightgrey"),
                    "colour of button " + index)
        }
    }

    function test_followsThemeAssignedElsewhere() {
        const changer = createTemporaryObject(changerComponent, testCase)
        Theme.platform = "android"
        compare(changer.children[1].opacity, 1)
        compare(changer.children[1].color, Theme.navigationBar.titleColor)
        compare(changer.children[0].opacity, 0.4)
        compare(app.uiScale, initialUiScale)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Daxum
import "../fixture"

// Radio buttons: exclusive within a group, spacing only with a label, icon mode colours.
AppTestCase {
    id: testCase
    name: "AppRadio"

    ButtonGroup { id: group }

    Column {
        AppRadio { id: first; text: "First"; value: 1; checked: true; ButtonGroup.group: group }
        AppRadio { id: second; text: "Second"; value: 2; ButtonGroup.group: group }
        AppRadio { id: third; text: "Third"; value: 3; ButtonGroup.group: group }
    }

    Component {
        id: radioComponent
        AppRadio {}
    }

    function test_exclusive() {
        mouseClick(second)
        verify(second.checked)
        compare(first.checked, false)
        compare(group.checkedButton.value, 2)
        mouseClick(second)
        verify(second.checked)
        compare(group.checkedButton, second)
    }

    function test_spacingOnlyWithLabel() {
        const radio = createTemporaryObject(radioComponent, testCase)
        compare(radio.spacing, 0)
        compare(radio.contentItem.visible, false)
        radio.text = "Option"
        compare(radio.spacing, dp(Theme.appRadio.spacing))
    }

    function test_transparentOffIconHidesIt() {
        const radio = createTemporaryObject(radioComponent, testCase, { useIcons: true, iconColorOff: "transparent" })
        const offIcon = radio.indicator.children[2]
        compare(offIcon.iconType, radio.iconOff)
        compare(offIcon.color.a, 0)
        radio.checked = true
        tryCompare(radio.indicator, "checkedFactor", 1)
        compare(offIcon.visible, false)
        verify(radio.indicator.children[3].visible)
    }
}

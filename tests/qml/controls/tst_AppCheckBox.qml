import QtQuick
import QtTest
import Daxum
import "../fixture"

// The check box: size with and without a label, the check mark per platform, and a
// change during the animation ending in the look of the current state.
AppTestCase {
    id: testCase
    name: "AppCheckBox"

    Component {
        id: checkBoxComponent
        AppCheckBox {}
    }

    function cleanup() {
        useLook("desktop")
    }

    function box(checkBox) {
        return checkBox.indicator
    }

    function test_widthWithoutLabel() {
        const checkBox = createTemporaryObject(checkBoxComponent, testCase)
        compare(checkBox.width, checkBox.checkBoxSize)
        compare(checkBox.contentItem.visible, false)
        checkBox.text = "Remember me"
        verify(checkBox.width > checkBox.checkBoxSize + checkBox.spacing)
    }

    function test_changeDuringAnimationEndsInCurrentLook() {
        const checkBox = createTemporaryObject(checkBoxComponent, testCase)
        checkBox.checked = true
        wait(40)
        checkBox.checked = false
        tryCompare(box(checkBox), "offFill", 1)
        wait(200)
        compare(box(checkBox).offFill, 1)
        compare(box(checkBox).size, checkBox.checkBoxSize)
    }

    function test_clickAnimatesToChecked() {
        const checkBox = createTemporaryObject(checkBoxComponent, testCase)
        mouseClick(checkBox)
        verify(checkBox.checked)
        verify(box(checkBox).offFill > 0)
        tryCompare(box(checkBox), "offFill", 0)
    }

    function test_checkMark_data() {
        return [
            { tag: "android default", look: "android", iconType: "", glyph: "done", font: "android" },
            { tag: "desktop default", look: "desktop", iconType: "", glyph: IconType.check, font: "icon" },
            { tag: "android own", look: "android", iconType: IconType.star, glyph: IconType.star, font: "icon" }
        ]
    }

    function test_checkMark(data) {
        useLook(data.look)
        const checkBox = createTemporaryObject(checkBoxComponent, testCase, { iconType: data.iconType })
        const mark = box(checkBox).children[0].children[0]
        compare(mark.iconType, data.glyph)
        compare(mark.textItem.font.family, data.font === "android" ? Theme.androidIconFont.name : Theme.iconFont.name)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Daxum

// Game styles applied to plain controls the way the game controls apply them.
TestCase {
    id: testCase
    name: "GameStyle"
    when: windowShown

    GameStyle { id: gameStyle }

    Button {
        id: button
        height: 40
        text: "Go"
        readonly property var style: gameStyle.buttonStyle.createObject(button, { control: button })
        background: style.background
        contentItem: style.contentItem
        leftPadding: style.padding.left
        rightPadding: style.padding.right
    }

    Slider {
        id: slider
        width: 200
        value: 0.5
        readonly property var style: gameStyle.sliderStyle.createObject(slider, { control: slider })
        background: style.background
        handle: style.handle
    }

    function test_buttonPaddingAndRadius() {
        compare(button.leftPadding, 10)
        compare(button.rightPadding, 10)
        compare(button.background.radius, 10)
        compare(button.background.color, gameStyle.elementForegroundColor)
        gameStyle.elementForegroundColor = "red"
        compare(button.background.color, Qt.color("red"))
    }

    function test_sliderGrooveFilledToValue() {
        const groove = slider.background.children[0]
        compare(groove.children[0].width, 100)
    }

    function test_defaults() {
        compare(gameStyle.elementHighlightColor, Qt.lighter("#468bb7", 1.2))
        compare(gameStyle.elementNormalColor, Qt.darker("#468bb7", 1.4))
        compare(gameStyle.itemEditorLabel.font.pixelSize, 11)
        compare(gameStyle.itemEditorStyle.label, gameStyle.itemEditorLabel)
    }
}

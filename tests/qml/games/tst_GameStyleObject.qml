import QtQuick
import QtQuick.Controls
import QtTest
import Daxum

// The game controls take their parts from the game style in the window's settings,
// and every existing control is restyled when the game replaces settings.style.
TestCase {
    id: testCase
    name: "GameStyleObject"
    when: windowShown
    width: 400
    height: 400
    visible: true

    property QtObject settings: QtObject {
        property var style: firstStyle
    }

    GameStyle {
        id: firstStyle
    }

    GameStyle {
        id: secondStyle
        elementForegroundColor: "red"
        elementBackgroundColor: "green"
        textFieldTextColor: "yellow"
        buttonTextPixelSize: 20
    }

    Component {
        id: buttonComponent
        GameButton { text: "Go"; height: 40 }
    }

    Component {
        id: switchComponent
        GameSwitch {}
    }

    Component {
        id: sliderComponent
        GameSlider { minimumValue: 10; maximumValue: 20; value: 15 }
    }

    Component {
        id: textFieldComponent
        GameTextField { height: 40 }
    }

    Component {
        id: scrollViewComponent
        GameScrollView {
            width: 100
            height: 80
            Rectangle { implicitWidth: 300; implicitHeight: 300 }
        }
    }

    function cleanup() {
        settings.style = firstStyle
    }

    function test_partsAndRestyle_data() {
        return [
            { tag: "button", component: buttonComponent },
            { tag: "switch", component: switchComponent },
            { tag: "slider", component: sliderComponent },
            { tag: "textField", component: textFieldComponent },
            { tag: "scrollView", component: scrollViewComponent }
        ]
    }

    // The parts of each control kind, read from the style object it shows.
    function verifyParts(tag, control, style) {
        switch (tag) {
        case "button":
            compare(control.background, control.style.background)
            compare(control.contentItem, control.style.contentItem)
            compare(control.leftPadding, 10)
            compare(control.contentItem.children[0].font.pixelSize, style === firstStyle ? 12 : 20)
            return control.background.color
        case "switch":
            compare(control.indicator, control.style.handle)
            compare(control.implicitWidth, 76)
            return control.background.color
        case "slider":
            compare(control.handle, control.style.handle)
            compare(control.implicitWidth, 400)
            compare(control.from, 10)
            compare(control.to, 20)
            return control.handle.color
        case "textField":
            compare(control.color, Qt.color(style.textFieldTextColor))
            compare(control.placeholderTextColor, Qt.color(style.textFieldPlaceholderTextColor))
            compare(control.font.pixelSize, 14)
            compare(control.leftPadding, 10)
            return control.background.color
        case "scrollView":
            const bar = control.ScrollBar.vertical
            compare(bar.contentItem, bar.style.handle)
            compare(bar.style.bar, bar)
            compare(bar.x, control.width - bar.width)
            compare(control.ScrollBar.horizontal.y, control.height - control.ScrollBar.horizontal.height)
            return bar.contentItem.children[0].color
        }
    }

    function test_partsAndRestyle(data) {
        const control = createTemporaryObject(data.component, testCase)
        const firstObject = data.tag === "scrollView" ? null : control.style
        const before = verifyParts(data.tag, control, firstStyle)
        settings.style = secondStyle
        const after = verifyParts(data.tag, control, secondStyle)
        verify(after !== undefined && !Qt.colorEqual(before, after), before + " -> " + after)
        if (firstObject) {
            verify(control.style !== firstObject)
            tryVerify(() => firstObject.control === undefined, 1000, "the former style object is destroyed")
        }
    }
}

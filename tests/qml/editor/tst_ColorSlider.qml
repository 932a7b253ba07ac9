import QtQuick
import QtTest
import Daxum
import "qrc:/qml/DaxumGames/editor"
import "itemsearch.js" as ItemSearch

// A colour channel slider: where its handle stands for a value, and the value that
// a press or a drag on its track picks.
TestCase {
    id: testCase
    name: "ColorSlider"
    when: windowShown
    width: 240
    height: 100
    visible: true

    Component {
        id: sliderComponent
        ColorSlider {
            y: 40
            caption: "H"
        }
    }

    function handleOf(slider) {
        return ItemSearch.find(slider, item => item.width === 5 && item.height === 8)
    }

    // The slider is 240 wide, so its track is 200 wide and the area that takes the
    // pointer runs from 5 to 195.
    function test_handlePosition_data() {
        return [
            { tag: "range start", minimum: 0, maximum: 1, value: 0, x: 5 },
            { tag: "middle", minimum: 0, maximum: 1, value: 0.5, x: 100 },
            { tag: "range end", minimum: 0, maximum: 1, value: 1, x: 200 },
            { tag: "beyond the range", minimum: 0, maximum: 1, value: 3, x: 200 },
            { tag: "shifted range", minimum: 10, maximum: 20, value: 12.5, x: 50 },
            { tag: "empty range", minimum: 2, maximum: 2, value: 2, x: 5 },
            { tag: "reversed range", minimum: 3, maximum: 1, value: 2, x: 5 }
        ]
    }

    function test_handlePosition(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { minimum: data.minimum, maximum: data.maximum, value: data.value })
        compare(slider.updatePos(), data.x)
        compare(handleOf(slider).x, data.x)
    }

    function test_picking_data() {
        return [
            { tag: "left end", integer: false, x: 5, value: 0 },
            { tag: "middle", integer: false, x: 100, value: 5 },
            { tag: "before the track", integer: false, x: -20, value: 0 },
            { tag: "past the track", integer: false, x: 230, value: 10 },
            { tag: "whole numbers", integer: true, x: 70, value: 3 }
        ]
    }

    function test_picking(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { minimum: 0, maximum: 10, value: 7, integer: data.integer })
        mousePress(slider, 100, 10)
        mouseMove(slider, data.x, 10, -1, Qt.LeftButton)
        fuzzyCompare(slider.value, data.value, 0.001)
        mouseRelease(slider, data.x, 10)
        fuzzyCompare(slider.value, data.value, 0.001)
    }

    function test_handleWhilePressed() {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { handleSource: "navy", handleOpacity: 0.4, color: "orange" })
        const handle = handleOf(slider)
        compare(handle.color, Qt.color("navy"))
        compare(handle.opacity, 0.4)
        compare(handle.children[0].color, Qt.color("orange"))
        mousePress(slider, 50, 10)
        verify(slider.pressed)
        compare(handle.color, Qt.color("grey"))
        mouseRelease(slider, 50, 10)
        verify(!slider.pressed)
        compare(handle.color, Qt.color("navy"))
    }

    function test_valueText() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.44 })
        verify(ItemSearch.find(slider, item => item.text === "H:"))
        const valueText = ItemSearch.find(slider, item => item.text === "0.4")
        verify(valueText, "the value with one decimal")
        slider.value = 0.76
        compare(valueText.text, "0.8")
    }
}

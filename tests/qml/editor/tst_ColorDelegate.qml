import QtQuick
import QtTest
import Daxum
import "itemsearch.js" as ItemSearch

// A colour picker for a colour property: the picker shows the bound colour, and its
// changes reach the targets with their alpha even while the alpha slider is hidden.
EditorFixture {
    id: testCase
    name: "ColorDelegate"

    Component {
        id: colorDelegate
        ColorDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property color tint: "#80ff0000"
        }
    }

    function alphaSlider(delegate) {
        return ItemSearch.find(delegate, item => item.caption === "A")
    }

    function test_pickerShowsTheBoundColour() {
        const delegate = createDelegate(colorDelegate, { propName: "tint" })
        delegate.addBindingTarget(createTemporaryObject(targetComponent, testCase, { tint: "#ff0000" }))
        compare(delegate.picker.hue, 0)
        compare(delegate.picker.saturation, 1)
        compare(delegate.picker.lightness, 0.5)
        compare(delegate.picker.alpha, 1)
        compare(findChild(delegate, "delegateCaption").text, "tint: #ff0000")
    }

    function test_hiddenAlphaSliderStillWritesAlpha() {
        const delegate = createDelegate(colorDelegate, { propName: "tint", propMetaData: { "showAlpha": false } })
        const first = createTemporaryObject(targetComponent, testCase)
        const second = createTemporaryObject(targetComponent, testCase)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        compare(alphaSlider(delegate).opacity, 0)
        fuzzyCompare(delegate.picker.alpha, 128 / 255, 0.01)
        delegate.picker.hue = 2 / 3
        for (const target of [first, second]) {
            fuzzyCompare(target.tint.b, 1, 0.01)
            fuzzyCompare(target.tint.r, 0, 0.01)
            fuzzyCompare(target.tint.a, 128 / 255, 0.01)
        }
    }

    function test_alphaSliderShownByDefault() {
        const delegate = createDelegate(colorDelegate, { propName: "tint" })
        compare(alphaSlider(delegate).opacity, 1)
    }
}

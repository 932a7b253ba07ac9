import QtQuick
import QtTest
import Daxum

// A number slider: its range, step and caption from the metadata, values clamped
// into the range when written back, and values changed in code while hidden
// overwritten when it is shown again.
EditorFixture {
    id: testCase
    name: "NumberDelegate"

    Component {
        id: numberDelegate
        NumberDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property real count: 12
        }
    }

    function createTarget(value) {
        return createTemporaryObject(targetComponent, testCase, { count: value })
    }

    function caption(delegate) {
        return findChild(delegate, "delegateCaption")
    }

    function test_metadataSetsRangeStepAndCaption() {
        const delegate = createDelegate(numberDelegate, {
            propName: "count",
            propMetaData: { "min": 0, "max": 2000, "stepsize": 0.01, "label": "Particle Count" }
        })
        delegate.addBindingTarget(createTarget(12))
        compare(delegate.slider.from, 0)
        compare(delegate.slider.to, 2000)
        compare(delegate.slider.stepSize, 0.01)
        tryCompare(caption(delegate), "text", "Particle Count: 12.00")
    }

    // The slider clamps its starting 0 into the range before a target is bound; that
    // older value, written a turn later, must not win over the target's own value.
    function test_boundValueWinsOverTheClampedStart() {
        const delegate = createDelegate(numberDelegate, {
            propName: "count", propMetaData: { "min": 10, "max": 100 }
        })
        const target = createTarget(40)
        delegate.addBindingTarget(target)
        // Queued behind the delegate's deferred writes, and behind those they queue.
        let settled = false
        Qt.callLater(() => Qt.callLater(() => settled = true))
        tryVerify(() => settled)
        compare(target.count, 40)
        compare(delegate.slider.value, 40)
        compare(caption(delegate).text, "count: 40")
    }

    // Two slider values within one turn reach the targets in their order, and once the
    // deferred calls are through the later one stays: the earlier one is not written
    // back, nor do the two take turns.
    function test_laterOfTwoQuickValuesStays() {
        const delegate = createDelegate(numberDelegate, { propName: "count", propMetaData: { "max": 200 } })
        const first = createTarget(12)
        const second = createTarget(12)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        tryCompare(caption(delegate), "text", "count: 12")
        const written = []
        second.countChanged.connect(() => written.push(second.count))
        delegate.slider.value = 30
        delegate.slider.value = 60
        // Queued behind the delegate's deferred calls and behind those they queue.
        let settled = false
        Qt.callLater(() => Qt.callLater(() => Qt.callLater(() => settled = true)))
        tryVerify(() => settled)
        compare(written, [30, 60])
        compare([first.count, delegate.slider.value], [60, 60])
        compare(caption(delegate).text, "count: 60")
    }

    // The value with as many decimals as the step has, rounded half up as a script's
    // toFixed() does; a label from the metadata replaces the property's name.
    function test_captionShowsTheStepsDecimals_data() {
        return [
            { tag: "whole step", step: 1, text: "Rate: 2" },
            { tag: "tenths", step: 0.1, text: "Rate: 2.4" },
            { tag: "quarter", step: 0.25, text: "Rate: 2.4" },
            { tag: "hundredths", step: 0.01, text: "Rate: 2.38" },
            { tag: "thousandths", step: 0.001, text: "Rate: 2.375" },
            { tag: "no step", step: 0, text: "Rate: 2" }
        ]
    }

    function test_captionShowsTheStepsDecimals(data) {
        const delegate = createDelegate(numberDelegate, {
            propName: "count", propMetaData: { "stepsize": data.step, "label": "Rate" }
        })
        delegate.addBindingTarget(createTarget(2.375))
        tryCompare(caption(delegate), "text", data.text)
    }

    // In the editor's label font and colour, followed when they change, unless the
    // metadata gives a colour; white outside an editor.
    function test_captionTakesTheLabelLook() {
        const label = editorBase.itemEditorStyle.label
        const plain = createDelegate(numberDelegate, { propName: "count" })
        const coloured = createDelegate(numberDelegate, { propName: "count", propMetaData: { "color": "#ff8000" } })
        const alone = createTemporaryObject(numberDelegate, testCase, { propName: "count" })
        compare(caption(alone).color, Qt.color("white"))
        compare(caption(plain).color, label.color)
        compare(caption(plain).font, label.font)
        compare(caption(coloured).color, Qt.color("#ff8000"))
        const colour = label.color
        const bold = label.font.bold
        label.color = "#00ff00"
        label.font.bold = !bold
        try {
            compare(caption(plain).color, Qt.color("#00ff00"))
            compare(caption(plain).font.bold, !bold)
            compare(caption(coloured).color, Qt.color("#ff8000"))
            compare(caption(coloured).font.bold, !bold)
        } finally {
            label.color = colour
            label.font.bold = bold
        }
    }

    // The caption wraps across the delegate's width above the slider, 2 px apart; the
    // delegate is as high as both, also when the caption takes more lines.
    function test_captionAboveTheSlider() {
        const delegate = createDelegate(numberDelegate, { propName: "count" })
        delegate.addBindingTarget(createTarget(12))
        const slider = delegate.slider
        compare(caption(delegate).width, delegate.width)
        compare(slider.width, delegate.width)
        compare(slider.y, caption(delegate).height + 2)
        compare(delegate.height, slider.y + slider.height)
        const oneLine = caption(delegate).height
        delegate.propMetaData = { "label": "A label long enough to take more than one line of the delegate's width" }
        tryVerify(() => caption(delegate).height > oneLine)
        compare(slider.y, caption(delegate).height + 2)
        compare(delegate.height, slider.y + slider.height)
        delegate.width = 200
        compare(caption(delegate).width, 200)
        compare(slider.width, 200)
    }

    // A slider value still to be written when the targets take values from elsewhere
    // (item JSON loaded, say) is older than the value the slider shows then: it is not
    // written.
    function test_valueFromElsewhereWinsOverAnOlderSliderValue() {
        const delegate = createDelegate(numberDelegate, { propName: "count", propMetaData: { "max": 200 } })
        const target = createTarget(12)
        delegate.addBindingTarget(target)
        tryCompare(caption(delegate), "text", "count: 12")
        target.count = 40
        delegate.slider.value = 30
        target.count = 70
        let settled = false
        Qt.callLater(() => Qt.callLater(() => Qt.callLater(() => settled = true)))
        tryVerify(() => settled)
        compare([target.count, delegate.slider.value], [70, 70])
        compare(caption(delegate).text, "count: 70")
    }

    function test_laterStepSpellingWins() {
        const delegate = createDelegate(numberDelegate, {
            propName: "count", propMetaData: { "stepsize": 0.5, "stepSize": 0.1 }
        })
        compare(delegate.slider.stepSize, 0.1)
    }

    function test_withoutMetadataTheValueIsClampedWhenWrittenBack() {
        const delegate = createDelegate(numberDelegate, { propName: "count" })
        const target = createTarget(150)
        delegate.addBindingTarget(target)
        compare(delegate.slider.from, 0)
        compare(delegate.slider.to, 100)
        compare(delegate.slider.stepSize, 1)
        tryCompare(target, "count", 100)
        tryCompare(caption(delegate), "text", "count: 100")
    }

    function test_codeChangesWhileHiddenAreOverwrittenWhenShown() {
        const delegate = createDelegate(numberDelegate, { propName: "count" })
        const first = createTarget(12)
        const second = createTarget(12)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        delegate.slider.value = 20
        tryCompare(second, "count", 20)
        compare(first.count, 20)
        delegate.visible = false
        second.count = 77
        wait(0)
        compare(second.count, 77)
        delegate.visible = true
        compare(second.count, 20)
        compare(first.count, 20)
    }

    // The slider has the game slider's look in the game style's colours: the groove's
    // filled part and the knob follow the value.
    function test_sliderTakesTheGameStyleColours() {
        const delegate = createDelegate(numberDelegate, { propName: "count", propMetaData: { "max": 200 } })
        delegate.addBindingTarget(createTarget(50))
        const slider = delegate.slider
        tryCompare(slider, "value", 50)
        const groove = slider.background.children[0]
        compare(groove.color, settings.style.elementBackgroundColor)
        compare(groove.children[0].color, settings.style.elementHighlightColor)
        compare(groove.children[0].width, slider.width / 4)
        compare(slider.handle.color, settings.style.elementForegroundColor)
        compare(slider.handle.x, (slider.width - slider.handle.width) / 4)
        compare(slider.handle.children[0].border.color, settings.style.elementNormalColor)
    }

    function test_pressingTheSliderIsReported() {
        const delegate = createDelegate(numberDelegate, { propName: "count" })
        delegate.addBindingTarget(createTarget(12))
        const pressed = spyOn(editorBase, "propertyDelegatePressed")
        const released = spyOn(editorBase, "propertyDelegateReleased")
        mousePress(delegate.slider, delegate.slider.width / 2, delegate.slider.height / 2)
        mouseRelease(delegate.slider, delegate.slider.width / 2, delegate.slider.height / 2)
        compare(pressed.count, 1)
        compare(pressed.signalArguments[0][0], "count")
        compare(released.count, 1)
        compare(released.signalArguments[0][0], "count")
    }
}

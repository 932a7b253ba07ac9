import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    name: "ItemEditorBase"

    Component { id: first; Item {} }
    Component { id: second; Item {} }

    ItemEditorBase { id: editor }

    SignalSpy { id: colorDelegateSpy; target: editor; signalName: "colorDelegateChanged" }

    function test_channels_data() {
        return [
            { tag: "red", color: "#ff0000", red: 1, green: 0, blue: 0, alpha: 1 },
            { tag: "half alpha", color: Qt.rgba(0, 0, 1, 128 / 255), red: 0, green: 0, blue: 1, alpha: 128 / 255 },
            { tag: "grey", color: "#808080", red: 128 / 255, green: 128 / 255, blue: 128 / 255, alpha: 1 }
        ]
    }

    function test_channels(data) {
        fuzzyCompare(editor.readColorPropertyWithRed(data.color), data.red, 1e-6)
        fuzzyCompare(editor.readColorPropertyWithGreen(data.color), data.green, 1e-6)
        fuzzyCompare(editor.readColorPropertyWithBlue(data.color), data.blue, 1e-6)
        fuzzyCompare(editor.readColorPropertyWithAlpha(data.color), data.alpha, 1e-6)
    }

    function test_componentSignalsOnlyOnChange() {
        colorDelegateSpy.clear()
        editor.colorDelegate = first
        editor.colorDelegate = first
        compare(colorDelegateSpy.count, 1)
        editor.colorDelegate = second
        compare(colorDelegateSpy.count, 2)
        compare(editor.colorDelegate, second)
        const names = ["contentDelegate", "groupDelegate", "boolDelegate", "numberDelegate", "stringDelegate",
                       "pointDelegate", "textureDelegate", "arrayDelegate"]
        for (const name of names) {
            compare(editor[name], null, name)
            editor[name] = first
            compare(editor[name], first, name)
        }
    }
}

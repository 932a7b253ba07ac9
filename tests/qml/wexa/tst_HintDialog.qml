import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The first-use hint: its animated picture is read only while the hint is shown, so
// hints that are never opened cost nothing at start; Return and Escape reach it.
WexaTestCase {
    id: testCase
    name: "HintDialog"

    Component {
        id: hintComponent
        HintDialog {
            title: "Swipe Worklogs"
            imageSource: Qt.resolvedUrl("../../../app/assets/images/wexa_swipe_worklog.gif")
            text: "Swipe left to edit or delete worklogs."
        }
    }

    function picture(hint) {
        return findChild(hint, "hintPicture")
    }

    function test_pictureOnlyWhileShown() {
        const hint = createTemporaryObject(hintComponent, app.contentItem)
        const image = picture(hint)
        compare(image.status, Image.Null, "a closed hint has read no picture")
        compare(image.frameCount, 0)

        hint.open()
        tryCompare(image, "status", AnimatedImage.Ready)
        verify(image.frameCount > 1, "the animation is there")
        verify(image.playing)
        verify(image.height > 0, "the hint makes room for it")

        hint.close()
        tryVerify(() => !hint.visible, 5000, "the hint has faded out")
        compare(image.status, Image.Null, "the picture goes with the hint")
        hint.open()
        tryCompare(image, "status", AnimatedImage.Ready)
    }

    // Return presses its button; Escape dismisses it, although a tap outside does not.
    function test_keys() {
        // In the test's own window, which has the keyboard.
        const hint = createTemporaryObject(hintComponent, testCase)
        const accepted = createTemporaryObject(signalSpyComponent, hint, { target: hint, signalName: "accepted" })
        hint.open()
        tryVerify(() => hint.activeFocus, 5000, "the hint holds the keyboard")
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        verify(hint.isOpen, "its owner closes it on accepted")
        keyClick(Qt.Key_Escape)
        verify(!hint.isOpen, "Escape dismissed it")
        compare(accepted.count, 1)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}

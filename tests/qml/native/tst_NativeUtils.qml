import QtQuick
import QtTest
import Daxum
import DaxumTest

TestCase {
    name: "NativeUtils"

    SignalSpy {
        id: messageBoxSpy
        target: NativeUtils
        signalName: "messageBoxFinished"
    }

    SignalSpy {
        id: dateSpy
        target: NativeUtils
        signalName: "datePickerFinished"
    }

    SignalSpy {
        id: insetsSpy
        target: NativeUtils
        signalName: "safeAreaInsetsChanged"
    }

    function test_oneObjectUnderEveryName() {
        verify(NativeUtils !== null)
        compare(ZeroConf, NativeUtils)
        compare(SpeechToText, NativeUtils)
        compare(nativeUtils, NativeUtils)
        compare(platformStatusBarVisible, false)
    }

    function test_enumerations() {
        compare(NativeUtils.StatusBarStyleCustom, 4)
        compare(NativeUtils.ScreenOrientationUnspecified, -1)
        compare(NativeUtils.ScreenOrientationLandscape, 3)
        compare(NativeUtils.SoftInputModeAdjustNothing, 3)
    }

    function test_safeAreaInsets() {
        compare(NativeUtils.safeAreaInsets.bottom, 0)
        NativeUtils.setSimulatedEdgeInset(44, 0, 34, 0)
        compare(NativeUtils.safeAreaInsets.top, 44)
        compare(NativeUtils.safeAreaInsets.bottom, 34)
        compare(insetsSpy.count, 1)
        compare(insetsSpy.signalArguments[0][0].bottom, 34)
        NativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function test_messageBoxWithDefaultButtons() {
        messageBoxSpy.clear()
        NativeDialogAnswers.answerNext(false)
        NativeUtils.displayMessageBox("Title")
        compare(messageBoxSpy.count, 1)
        // OK alone: closing it is no cancel
        compare(messageBoxSpy.signalArguments[0][0], true)
        NativeDialogAnswers.answerNext(false)
        NativeUtils.displayMessageBox("Title", "Text", 2)
        compare(messageBoxSpy.signalArguments[1][0], false)
    }

    function test_datePickerTakesScriptDates() {
        dateSpy.clear()
        NativeDialogAnswers.answerNext(true, new Date(2024, 4, 3))
        NativeUtils.displayDatePicker(new Date(2024, 0, 15))
        compare(dateSpy.count, 1)
        compare(dateSpy.signalArguments[0][0], true)
        const picked = dateSpy.signalArguments[0][1]
        compare(picked.getFullYear(), 2024)
        compare(picked.getMonth(), 4)
        compare(picked.getDate(), 3)

        // Kept as given: the local day of the script date, not the UTC one
        NativeDialogAnswers.answerNext(true)
        NativeUtils.displayDatePicker(new Date(2024, 0, 15))
        const kept = dateSpy.signalArguments[1][1]
        compare([kept.getFullYear(), kept.getMonth(), kept.getDate()], [2024, 0, 15])

        // Empty texts arrive as invalid dates: the calendar keeps today
        NativeDialogAnswers.answerNext(true)
        NativeUtils.displayDatePicker("", "", "")
        const today = new Date()
        const shown = dateSpy.signalArguments[2][1]
        compare([shown.getFullYear(), shown.getMonth(), shown.getDate()],
                [today.getFullYear(), today.getMonth(), today.getDate()])
    }

    SignalSpy {
        id: fileSpy
        target: NativeUtils
        signalName: "filePickerFinished"
    }

    function test_filePickerWithEmptyTexts() {
        NativeDialogAnswers.answerNext(false)
        NativeUtils.displayFilePicker("", "", "", "", "")
        compare(fileSpy.count, 1)
        compare(fileSpy.signalArguments[0][0], false)
        compare(fileSpy.signalArguments[0][1].length, 0)
    }
}

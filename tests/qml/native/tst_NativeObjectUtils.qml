import QtQuick
import QtTest
import Daxum

TestCase {
    id: testCase
    name: "NativeObjectUtils"

    property NativeClass application: NativeObjectUtils.getClass("UIApplication")

    function test_noNativeClasses() {
        compare(NativeObjectUtils.getClass("UIApplication"), undefined)
        compare(NativeObjectUtils.getClass("android/app/Activity"), undefined)
        compare(application, null)
    }

    function test_wrap() {
        compare(NativeObjectUtils.wrap(42), null)
        compare(NativeObjectUtils.wrap({}), null)
        compare(NativeObjectUtils.wrap(testCase), testCase)
    }

    function test_handlesAreNotCreatedInQml() {
        const reasons = {
            "NativeObject": "This type is only created by NativeView methods and properties.",
            "NativeClass": "This type is only created by NativeObjectUtils and NativeView methods and properties."
        }
        for (const type in reasons) {
            let message = ""
            try {
                Qt.createQmlObject("import Daxum; " + type + " {}", testCase)
            } catch (error) {
                message = error.qmlErrors.map(e => e.message).join()
            }
            verify(message.indexOf(reasons[type]) >= 0, type + ": " + message)
        }
    }

    function test_threadEnumeration() {
        compare(NativeObject.CurrentThread, 0)
        compare(NativeObject.UiThread, 1)
        compare(NativeObject.BackgroundThread, 2)
    }
}

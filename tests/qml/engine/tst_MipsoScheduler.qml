import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    name: "MipsoScheduler"

    function test_enumeration() {
        compare(MipsoScheduler.Accumulated, 0)
        compare(MipsoScheduler.None, 1)
    }

    function test_notCreatable() {
        let message = ""
        try {
            Qt.createQmlObject("import Daxum 4.0; MipsoScheduler {}", this)
        } catch (error) {
            message = error.qmlErrors[0].message
        }
        compare(message, "Creation of MipsoScheduler is not allowed, this is set by the system and only exists once in the application.")
    }
}

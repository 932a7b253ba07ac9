import QtQuick
import QtTest
import "../../../examples/catch/qml" as Catch

// The sparks of the catch example run only while a burst lives: a running particle
// system repaints on every frame, even with no particle alive.
TestCase {
    name: "CatchBurst"
    when: windowShown
    width: 480
    height: 320

    Catch.CatchBurst {
        id: sparks

        anchors.fill: parent
    }

    function test_runsOnlyWhileABurstLives() {
        verify(!sparks.running, "runs before the first burst")
        // The second burst comes after the first has died out.
        for (const burst of ["first", "second"]) {
            sparks.burstAt(100, 100)
            verify(sparks.running, burst)
            tryCompare(sparks, "empty", false)
            tryCompare(sparks, "running", false)
        }
    }
}

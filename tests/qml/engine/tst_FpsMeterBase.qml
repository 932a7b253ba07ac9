import QtQuick
import QtTest
import Daxum 4.0
import Mipso 4.0 as Mipso

Item {
    width: 200
    height: 200

    FpsMeterBase {
        id: shownMeter
        width: 64
        height: 32
    }

    FpsMeterBase {
        id: hiddenMeter
        y: 40
        width: 64
        height: 32
        visible: false
    }

    FpsMeterBase {
        id: tinyMeter
        y: 80
        width: 15
        height: 100
    }

    Mipso.FpsMeterBase {
        id: mipsoMeter
        x: 100
        width: 64
        height: 32
    }

    SignalSpy {
        id: fpsSpy
        target: shownMeter
        signalName: "fpsChanged"
    }

    TestCase {
        name: "FpsMeterBase"
        when: windowShown

        function test_measuresWhileShown() {
            tryVerify(() => shownMeter.fps > 0, 5000)
            verify(fpsSpy.count > 0)
            compare(shownMeter.fps, Math.floor(shownMeter.fps))
            compare(hiddenMeter.fps, 0)
            compare(tinyMeter.fps, 0)

            hiddenMeter.visible = true
            tryVerify(() => hiddenMeter.fps > 0, 5000)
        }

        function test_registeredInBothModules() {
            compare(mipsoMeter.backgroundColor, Qt.color("#111122"))
            compare(mipsoMeter.targetColor, Qt.color("#ff0000"))
            compare(mipsoMeter.sampleColor, Qt.color("#ffffff"))
            tryVerify(() => mipsoMeter.fps > 0, 5000)
        }
    }
}

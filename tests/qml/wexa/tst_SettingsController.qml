import QtQuick
import QtTest
import Daxum
import "../../../app/qml/logic"

TestCase {
    name: "SettingsController"

    Storage {
        id: store
        databaseName: "settingscontroller"
    }

    SettingsController {
        id: controller
        appStorage: store
    }

    function test_loadTogglesAndClear() {
        store.clearValue("timeLinked")
        store.clearValue("timerDialogEnabled")
        controller.load()
        compare(controller.timeLinked, true)
        compare(store.getValue("timeLinked"), true)
        compare(store.getValue("timerDialogEnabled"), true)

        controller.toggleTimeLinked()
        controller.toggleTimerDialogEnabled()
        compare(controller.timeLinked, false)
        compare(store.getValue("timerDialogEnabled"), false)
        controller.load()
        compare(controller.timerDialogEnabled, false)

        controller.clear()
        compare(store.getValue("timeLinked"), undefined)
        compare(controller.timeLinked, false)
        controller.load()
        compare(controller.timeLinked, true)
        compare(controller.timerDialogEnabled, true)
        compare(store.getValue("timeLinked"), true)
    }
}

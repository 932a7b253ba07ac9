import QtQuick
import QtTest
import Daxum
import "../../../app/qml/pages"

// The settings page: each switch shows its setting, and a tap on it flips the
// setting in the data model's store.
WexaTestCase {
    id: testCase
    name: "ManageSettingsPage"

    Component {
        id: stackComponent
        NavigationStack {}
    }

    Component {
        id: pageComponent
        ManageSettingsPage {}
    }

    // The page on its stack, which is made before the data model so that it goes first.
    function openPage() {
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        createModel()
        dataModel.settings.load()
        stack.push(pageComponent)
        return stack.currentPage
    }

    function test_switchFlipsItsSetting_data() {
        return [
            { tag: "time linked", switchName: "timeLinkedSwitch", setting: "timeLinked" },
            { tag: "timer dialog", switchName: "timerDialogSwitch", setting: "timerDialogEnabled" }
        ]
    }

    function test_switchFlipsItsSetting(data) {
        const page = openPage()
        const control = findChild(page, data.switchName)
        verify(control)
        compare(control.checked, true)

        mouseClick(control)
        compare(dataModel.settings[data.setting], false)
        compare(store.getValue(data.setting), false)
        compare(control.checked, false)
        mouseClick(control)
        compare(dataModel.settings[data.setting], true)
        compare(store.getValue(data.setting), true)
        compare(control.checked, true)
    }

    function test_switchShowsTheStoredSetting() {
        store.setValue("timerDialogEnabled", false)
        const page = openPage()
        compare(findChild(page, "timerDialogSwitch").checked, false)
        compare(findChild(page, "timeLinkedSwitch").checked, true)
    }
}

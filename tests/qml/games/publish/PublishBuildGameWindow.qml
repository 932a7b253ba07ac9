import QtQuick
import QtTest
import Daxum

// The game window of a publish build (the stage of this folder's qml/config.json):
// no menu bar, nothing stored or restored, the default size and scale.
TestCase {
    id: testCase
    name: "GameWindowPublishBuild"
    when: windowShown

    Component {
        id: windowComponent
        GameWindow {}
    }

    function test_publishBuildStoresNothing() {
        verify(system.publishBuild)
        const window = createTemporaryObject(windowComponent, null)
        compare(window.title, "PublishGame")
        verify(!window.menuBarDaxumEnabled)
        verify(!window.storeWindowGeometry)
        compare(window.menuBar, null)
        compare(window.width, 960)
        compare(window.height, 640)
        compare(window.uiScale, 2)
        verify(!window.shutdownAppWithEscapeKeyEnabled)
        window.width = 700
        window.x = 20
        wait(300)
        compare(window.settings.getValue("__zml_debug_window_geometry_PublishGame"), undefined)
    }
}

import QtQuick
import QtTest
import Daxum

// Settings store: first-start defaults written, later starts read back, ignored names.
TestCase {
    id: testCase
    name: "AppSettings"

    Component {
        id: settingsComponent
        AppSettings {}
    }

    function test_firstStartWritesDefaultsAndNextStartReadsThem() {
        let settings = createTemporaryObject(settingsComponent, testCase)
        verify(settings.fullyCompleted)
        const defaults = { soundEnabled: true, musicEnabled: true, particlesEnabled: true,
                           maximumHighscore: 0, username: "", customData: {} }
        for (const name in defaults)
            compare(settings.getValue(name), defaults[name], name)
        verify(settings.style === settings.gameStyleDefault)
        settings.soundEnabled = false
        settings.customData = { level: 3 }
        settings.destroy()
        wait(0)
        settings = createTemporaryObject(settingsComponent, testCase)
        compare(settings.soundEnabled, false)
        compare(settings.customData, { level: 3 })
        settings.clearAll()
    }

    function test_ignoredPropertiesAreNotStored() {
        const settings = createTemporaryObject(settingsComponent, testCase)
        settings.ignoredPropertiesForStoring = ["musicEnabled"]
        settings.musicEnabled = false
        compare(settings.getValue("musicEnabled"), true)
        settings.particlesEnabled = false
        compare(settings.getValue("particlesEnabled"), false)
        settings.clearAll()
    }

    function test_unavailableLanguageFallsBack() {
        const settings = createTemporaryObject(settingsComponent, testCase)
        const active = settings.language
        settings.language = "xx_XX"
        compare(settings.language, active)
    }
}

import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application started in German: the navigation, the worklog header and the more
// page read their German texts. A file of its own, since the language is chosen once
// per process, before the window is made.
EndToEndTestCase {
    name: "GermanTexts"
    mode: "server"

    function initTestCase() {
        verify(emulator.start(mode, false), "the Jira emulator starts")
        translation.setTranslationFolder(TestPaths.translationFolder)
        verify(translation.selectLanguage("de_DE"), "the German catalogue is found")
    }

    function test_german() {
        startApp()
        signInThroughForm()
        for (const text of ["Suche", "Filter", "Favoriten", "Mehr"])
            waitForItem(item => item.text === text, "the entry " + text)
        compare(findItem(itemNamed("todayTotal"), item => item.font !== undefined && item.font.bold).text, "Heute")
        worklogRow(row => /^<b>DEMO-\d+<\/b> um \d\d:\d\d/.test(row.description), "a row with its issue and time in German")
        openEntry(4)
        waitForItem(item => item.text === "Einstellungen", "the settings row")
        saveScreenshot("german")
    }
}

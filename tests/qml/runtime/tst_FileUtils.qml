import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "FileUtils"

    function test_singletonIsContextProperty() {
        verify(FileUtils !== null)
        verify(FileUtils === fileUtils)
        compare(FileUtils.DocumentsLocation, 1)
        compare(FileUtils.applicationDirPath.length > 0, true)
    }

    function test_relativeNamesLiveInDocuments() {
        verify(FileUtils.writeFile("qmltest/note.txt", "Grüße"))
        compare(FileUtils.readFile("qmltest/note.txt"), "Grüße")
        compare(FileUtils.readFile(FileUtils.defaultWritablePath() + "qmltest/note.txt"), "Grüße")
        compare(FileUtils.listFiles("qmltest", ["*.txt"]), ["note.txt"])
        verify(FileUtils.removeDir("qmltest"))
        verify(!FileUtils.existsFile(FileUtils.defaultWritablePath() + "qmltest"))
    }

    function test_pathsNextToThisFile() {
        const base = FileUtils.getBasePath(testCase)
        verify(base.endsWith("/tests/qml/runtime/"))
        compare(String(FileUtils.getPathUrl("data/a.png", testCase)), base + "data/a.png")
    }
}

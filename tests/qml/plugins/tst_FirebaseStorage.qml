import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "FirebaseStorage"

    readonly property string notSupported: 'Warning: Plugin "firebase" disabled: Plugin not supported on this platform'

    Component {
        id: storageComponent
        FirebaseStorage {
            property int loadedCount: 0
            onPluginLoaded: loadedCount++
        }
    }

    function startedStorage() {
        ignoreWarning(notSupported)
        const storage = createTemporaryObject(storageComponent, testCase)
        tryCompare(storage, "loadedCount", 1)
        return storage
    }

    // The upload fails at once: the callback hears of it before uploadFile returns.
    function test_readableFileFailsAtOnce() {
        const storage = startedStorage()
        const reports = []
        const task = storage.uploadFile(Qt.resolvedUrl("tst_FirebaseStorage.qml"), "tests/upload.qml",
                                        function(progress, finished, success, downloadUrl) {
                                            reports.push([progress, finished, success, downloadUrl])
                                        })
        compare(reports, [[0, true, false, ""]])
        verify(task !== null)
        compare(task.parent, storage)
        task.cancel()
        compare(reports.length, 1)
    }

    function test_badArguments_data() {
        const callback = function() { testCase.unexpectedCalls++ }
        return [
            { tag: "missing file", url: Qt.resolvedUrl("no-such-file.png"), callback: callback,
              warning: "file at localUrl does not exist." },
            { tag: "folder", url: Qt.resolvedUrl("."), callback: callback,
              warning: "file at localUrl is not readable." },
            { tag: "no function", url: Qt.resolvedUrl("tst_FirebaseStorage.qml"), callback: "done",
              warning: "callback must be a JavaScript function." },
            { tag: "no callback", url: Qt.resolvedUrl("tst_FirebaseStorage.qml"), callback: undefined,
              warning: "callback must be a JavaScript function." }
        ]
    }

    property int unexpectedCalls: 0

    function test_badArguments(data) {
        const storage = startedStorage()
        unexpectedCalls = 0
        ignoreWarning(new RegExp("FirebaseStorage\\.uploadFile\\(\\): " + data.warning.replace(/\./g, "\\.") + "$"))
        compare(storage.uploadFile(data.url, "remote/path", data.callback), null)
        compare(unexpectedCalls, 0)
    }

    function test_taskIsNotCreatable() {
        let message = ""
        try {
            Qt.createQmlObject("import Daxum 4.0\nFirebaseStorageUploadTask {}", testCase)
        } catch (error) {
            message = error.qmlErrors[0].message
        }
        compare(message, "FirebaseStorageUploadTask can only be returned by FirebaseStoreage.uploadFile()")
    }
}

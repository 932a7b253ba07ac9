import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"
import "qrc:/qml/Daxum/utils/versioncheckdocument.mjs" as VersionCheckDocument

// Fetching the version-check document: it is read as data (the version fields it
// assigns, nothing run), fetched only when active, and a document that cannot be
// fetched or read shows nothing.
AppTestCase {
    id: testCase
    name: "VersionCheckLoader"

    readonly property int installed: system.appVersionCode
    // A code above the installed one that is not 0 (0 means "no release").
    readonly property int newer: Math.max(installed, 0) + 1
    property var shown: []

    TestHttpServer {
        id: server
    }

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.shown.push(dialog.text)
        }
    }

    Component {
        id: loaderComponent
        VersionCheckLoader {}
    }

    function init() {
        shown = []
        OpenedUrls.clear()
    }

    function cleanup() {
        while (NativeDialogAnswers.pendingCount > 0)
            NativeDialog.confirm("", "", null)
    }

    function document(code, address) {
        return "import Daxum 4.0\n\nVersionCheckDialog {\n"
                + "    latestVersionCodeLinux: " + code + "\n"
                + "    updateUrlLinux: \"" + address + "\"\n"
                + "    dialogTitle: qsTr(\"New release\")\n}\n"
    }

    // Waits until the server has answered `count` requests in all and their
    // callbacks have run.
    function waitForAnswers(count) {
        tryVerify(() => server.requestCount === count && HttpNetworkActivityIndicator.activeRequests === 0)
    }

    function test_read_data() {
        const full = "import QtQuick 2.0\nimport Daxum 4.0 as D\npragma Singleton\n"
                + "// latest releases\nVersionCheckDialog {\n"
                + "    /* store pages */ latestVersionCodeLinux: 12; latestVersionCodeIOS: -3\n"
                + "    updateUrlLinux: 'https://example.org/a?b=\\'c\\''\n"
                + "    dialogTitle: qsTr(\"Neu \\u00e4\")\n"
                + "    dialogText: \"line\\nnext\"\n}\n"
        return [
            { tag: "all forms", text: full, fields: { latestVersionCodeLinux: 12, latestVersionCodeIOS: -3,
                updateUrlLinux: "https://example.org/a?b='c'", dialogTitle: "Neu \u00e4", dialogText: "line\nnext" } },
            { tag: "empty root", text: "VersionCheckDialog {}", fields: {} },
            { tag: "expression", text: "VersionCheckDialog { latestVersionCodeLinux: 1 + 1 }", fields: null },
            { tag: "handler", text: "VersionCheckDialog { Component.onCompleted: Qt.quit() }", fields: null },
            { tag: "call", text: "VersionCheckDialog { updateUrlLinux: Qt.openUrlExternally(\"x\") }", fields: null },
            { tag: "child object", text: "VersionCheckDialog { Timer { running: true } }", fields: null },
            { tag: "allowed host", text: "VersionCheckDialog { allowedHost: \"evil.test\" }", fields: null },
            { tag: "id", text: "VersionCheckDialog { id: check }", fields: null },
            { tag: "repeated", text: "VersionCheckDialog { dialogText: \"a\"; dialogText: \"b\" }", fields: null },
            { tag: "text for a code", text: "VersionCheckDialog { latestVersionCodeLinux: \"5\" }", fields: null },
            { tag: "code for a text", text: "VersionCheckDialog { updateUrlLinux: 5 }", fields: null },
            { tag: "fraction", text: "VersionCheckDialog { latestVersionCodeLinux: 1.5 }", fields: null },
            { tag: "too large", text: "VersionCheckDialog { latestVersionCodeLinux: 2147483648 }", fields: null },
            { tag: "other root", text: "Item { }", fields: null },
            { tag: "not closed", text: "VersionCheckDialog { dialogText: \"a\"", fields: null },
            { tag: "after the root", text: "VersionCheckDialog { }\nItem { }", fields: null },
            { tag: "import after the root", text: "VersionCheckDialog { }\nimport QtQuick", fields: null },
            { tag: "translated variable", text: "VersionCheckDialog { dialogText: qsTr(text) }", fields: null },
            { tag: "open string", text: "VersionCheckDialog { dialogText: \"a }", fields: null },
            { tag: "html page", text: "<html><body>Not found</body></html>", fields: null },
            { tag: "empty", text: "", fields: null },
        ]
    }

    function test_read(data) {
        compare(VersionCheckDocument.readVersionCheckDocument(data.text), data.fields)
    }

    function test_offersFromDocument() {
        server.respond("/version.qml", 200, document(newer, "https://127.0.0.1/store"))
        answerNextDialog(true)
        const loader = createTemporaryObject(loaderComponent, testCase,
                                             { active: true, source: server.url("/version.qml") })
        compare(loader.allowedHost, "127.0.0.1")
        verify(!loader.visible)
        tryVerify(() => loader.visible)
        compare(loader.z, 1)
        tryCompare(testCase, "shown", ["New release"])
        tryCompare(OpenedUrls, "urls", ["https://127.0.0.1/store"])
    }

    function test_addressOffAllowedHost() {
        server.respond("/elsewhere.qml", 200, document(newer, "https://127.0.0.1/store"))
        ignoreWarning(/^VersionCheckDialog: not offering /)
        answerNextDialog(true)
        const loader = createTemporaryObject(loaderComponent, testCase,
            { active: true, source: server.url("/elsewhere.qml"), allowedHost: "store.example.org" })
        tryVerify(() => loader.visible)
        compare(shown, [])
        compare(OpenedUrls.urls, [])
    }

    function test_showsNothing_data() {
        return [
            { tag: "executable document", path: "/run.qml", status: 200,
              body: "import QtQuick\nVersionCheckDialog { Component.onCompleted: Qt.openUrlExternally(\"https://127.0.0.1/x\") }",
              warning: /is not a version-check document/ },
            { tag: "not found", path: "/missing.qml", status: 404, body: document(newer, "https://127.0.0.1/") },
            { tag: "server error", path: "/broken.qml", status: 500, body: document(newer, "https://127.0.0.1/") },
        ]
    }

    function test_showsNothing(data) {
        server.respond(data.path, data.status, data.body)
        if (data.warning)
            ignoreWarning(data.warning)
        answerNextDialog(true)
        const before = server.requestCount
        const loader = createTemporaryObject(loaderComponent, testCase, { active: true, source: server.url(data.path) })
        waitForAnswers(before + 1)
        verify(!loader.visible)
        compare(shown, [])
        compare(OpenedUrls.urls, [])
    }

    function test_onlyWhenActive() {
        verify(!system.publishBuild)
        server.respond("/idle.qml", 200, document(newer, "https://127.0.0.1/"))
        server.respond("/empty.qml", 200, "VersionCheckDialog {}")
        const before = server.requestCount
        const idle = createTemporaryObject(loaderComponent, testCase, { source: server.url("/idle.qml") })
        verify(!idle.active)
        // A second, active loader in the same turn shows when the first would have fetched.
        const active = createTemporaryObject(loaderComponent, testCase,
                                             { active: true, source: server.url("/empty.qml") })
        tryVerify(() => active.visible)
        waitForAnswers(before + 1)
        verify(!idle.visible)

        answerNextDialog(true)
        idle.active = true
        tryVerify(() => idle.visible)
        compare(server.requestCount, before + 2)
        tryCompare(testCase, "shown", ["New release"])
    }
}

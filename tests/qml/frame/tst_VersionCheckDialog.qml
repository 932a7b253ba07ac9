import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The update notice: offered once when this platform's latest code is newer than the
// installed one, opening the address only when accepted, and only for an https
// address on the allowed host.
AppTestCase {
    id: testCase
    name: "VersionCheckDialog"

    readonly property int installed: system.appVersionCode
    // A code above the installed one that is not 0 (0 means "no release").
    readonly property int newer: Math.max(installed, 0) + 1
    property var shown: []

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.shown.push(dialog.text)
        }
    }

    Component {
        id: checkComponent
        VersionCheckDialog {
            allowedHost: "example.org"
        }
    }

    function init() {
        shown = []
        OpenedUrls.clear()
    }

    // A check that wrongly shows a dialog gets it answered rather than waiting; an
    // answer left over is used up here so the next test starts without one.
    function cleanup() {
        while (NativeDialogAnswers.pendingCount > 0)
            NativeDialog.confirm("", "", null)
    }

    function test_offer_data() {
        const url = "https://example.org/download"
        return [
            { tag: "newer, accepted", fields: { latestVersionCodeLinux: newer, updateUrlLinux: url },
              accept: true, shown: true, opened: [url] },
            { tag: "newer, cancelled", fields: { latestVersionCodeLinux: newer + 4, updateUrlLinux: url },
              accept: false, shown: true, opened: [] },
            { tag: "host in capitals, with port", accept: true, shown: true,
              fields: { latestVersionCodeLinux: newer, updateUrlLinux: "https://EXAMPLE.org:8443/get?a=1" },
              opened: ["https://example.org:8443/get?a=1"] },
            { tag: "same version", fields: { latestVersionCodeLinux: installed, updateUrlLinux: url },
              accept: true, shown: false, opened: [] },
            { tag: "older version", fields: { latestVersionCodeLinux: installed - 1, updateUrlLinux: url },
              accept: true, shown: false, opened: [] },
            { tag: "other platforms only", accept: true, shown: false, opened: [],
              fields: { latestVersionCodeMac: newer, updateUrlMac: url,
                        latestVersionCodeWindows: newer, updateUrlWindows: url } },
            { tag: "no address", fields: { latestVersionCodeLinux: newer },
              accept: true, shown: false, opened: [] },
            { tag: "no code", fields: { updateUrlLinux: url }, accept: true, shown: false, opened: [] },
            { tag: "plain http", refused: true, fields: { latestVersionCodeLinux: newer, updateUrlLinux: "http://example.org/" },
              accept: true, shown: false, opened: [] },
            { tag: "other host", refused: true, accept: true, shown: false, opened: [],
              fields: { latestVersionCodeLinux: newer, updateUrlLinux: "https://example.org.evil.test/" } },
            { tag: "user information", refused: true, accept: true, shown: false, opened: [],
              fields: { latestVersionCodeLinux: newer, updateUrlLinux: "https://example.org@evil.test/" } },
            { tag: "other scheme", refused: true, accept: true, shown: false, opened: [],
              fields: { latestVersionCodeLinux: newer, updateUrlLinux: "file:///etc/passwd" } },
            { tag: "no allowed host", refused: true, accept: true, shown: false, opened: [],
              fields: { latestVersionCodeLinux: newer, updateUrlLinux: url, allowedHost: "" } },
        ]
    }

    function test_offer(data) {
        const fields = Object.assign({ dialogTitle: "New release" }, data.fields)
        if (data.refused)
            ignoreWarning(/^VersionCheckDialog: not offering /)
        answerNextDialog(data.accept)
        const check = createTemporaryObject(checkComponent, testCase, fields)
        verify(check)
        verify(!check.visible)
        compare(shown, data.shown ? ["New release"] : [])
        compare(OpenedUrls.urls, data.opened)
    }

    function test_platformMembers() {
        ignoreWarning(/^VersionCheckDialog: not offering "linux"/)
        const check = createTemporaryObject(checkComponent, testCase, {
            latestVersionCodeLinux: newer + 6, updateUrlLinux: "linux",
            latestVersionCodeMac: newer + 7, updateUrlMac: "mac" })
        compare(check.latestVersionCode, newer + 6)
        compare(check.updateUrl, "linux")
        compare(check.dialogTitle, "Update Available")
        compare(check.dialogText, "A new version is out! Update now?")
    }
}

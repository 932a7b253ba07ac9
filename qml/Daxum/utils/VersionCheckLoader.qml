import QtQuick
import Daxum
import "versioncheckdocument.mjs" as VersionCheckDocument

// Fetches the version-check document at `source` and shows the update notice it
// describes. The document is read as data, never run; by default only publish builds
// fetch it. A document that cannot be fetched or read shows nothing.
Item {
    id: loader

    property bool active: System.publishBuild
    property url source
    // The host an offered update address must be on; by default that of `source`.
    property string allowedHost: _hostOf(source)


    anchors.fill: parent
    visible: dialogLoader.status === Loader.Ready
    z: 1

    function _hostOf(address) {
        const match = /^[A-Za-z][A-Za-z0-9+.-]*:\/\/(?:[^\/?#@]*@)?([^\/?#:]+)/.exec(String(address))
        return match ? match[1].toLowerCase() : ""
    }

    function _fetch() {
        dialogLoader.source = ""
        const address = String(source)
        if (!active || address === "")
            return
        HttpRequest.get(address).end((error, response) => {
            if (!loader.active || String(loader.source) !== address)
                return
            if (error) {
                console.debug("VersionCheckLoader: no version-check document at " + address + ": " + error.message)
                return
            }
            const fields = VersionCheckDocument.readVersionCheckDocument(response.text)
            if (!fields) {
                console.warn("VersionCheckLoader: " + address + " is not a version-check document.")
                return
            }
            fields.allowedHost = loader.allowedHost
            dialogLoader.setSource(Qt.resolvedUrl("VersionCheckDialog.qml"), fields)
        })
    }

    onActiveChanged: Qt.callLater(_fetch)
    onSourceChanged: Qt.callLater(_fetch)
    Component.onCompleted: Qt.callLater(_fetch)

    Loader {
        id: dialogLoader
        anchors.fill: parent
        active: loader.active
        asynchronous: true
    }
}

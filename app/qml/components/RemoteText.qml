import QtQuick
import Daxum

// Rich text fetched from `source` shortly after creation. The text bound by the user
// stays when the document cannot be loaded; links in it open outside the application
// when they are web or mail addresses.
AppText {
    id: remoteText

    property url source

    readonly property var _openableSchemes: ["http", "https", "mailto"]

    textFormat: Text.RichText

    function loadText() {
        const address = String(source)
        if (address === "")
            return
        HttpRequest.get(address).end((err, res) => {
            if (res && res.status === 200)
                remoteText.text = res.text
            else
                console.debug("RemoteText Error:", err ? err.message || JSON.stringify(err) : "no response")
        })
    }

    onLinkActivated: link => {
        const scheme = String(link).split(":")[0].toLowerCase()
        if (_openableSchemes.indexOf(scheme) >= 0)
            Qt.openUrlExternally(link)
        else
            console.warn("RemoteText: not opening", link)
    }

    // Outside the page's creation, so that opening the page is not held up.
    Component.onCompleted: loadTimer.start()

    Timer {
        id: loadTimer
        interval: 300
        onTriggered: remoteText.loadText()
    }
}

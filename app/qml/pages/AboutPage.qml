import QtQuick
import Daxum
import "../components"

// About the application: a document of the maker's web server, fetched on every
// opening; until it arrives, and when it cannot be loaded, `text` is shown.
AppPage {
    id: page

    property string text: ""
    property url source: "https://wexa.app/about.html"

    title: qsTr("About")

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened AboutPage")
    }

    AppFlickable {
        id: flickable
        anchors.fill: parent
        anchors.leftMargin: dp(20)
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: page.width - dp(40)
        contentHeight: aboutText.height + dp(40)

        RemoteText {
            id: aboutText
            objectName: "aboutText"
            width: flickable.contentWidth
            lineHeight: 1.2
            lineHeightMode: Text.ProportionalHeight
            topPadding: dp(10)
            bottomPadding: dp(10)
            wrapMode: Text.WordWrap
            text: page.text
            source: page.source
        }
    }

    AppScrollIndicator {
        flickable: flickable
    }
}

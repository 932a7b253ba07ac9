import QtQuick
import QtQuick.Controls
import "../common"

// The signed-in user's country on the profile page: the flag, the country text, the
// country choice while automatic detection is off, and the switch of that detection.
// Nothing is sent before the client's first complete sync.
Row {
    id: countrySection

    // The profile page: its user, client, view and spacing.
    property Item page
    // The width of the box the flag is centred in: the picture's above it.
    property real boxWidth

    readonly property var user: page.gameNetworkUser
    readonly property var client: page.gameNetworkItem
    readonly property real flagSpacerWidth: Math.max(0, (boxWidth - flag.width) / 2 - page.indent)

    // Only the signed-in user's own object counts, not a copy of it.
    readonly property bool shown: page.socialViewItem.countryCodeEnabled && !!user && user.isLocalUser === true
    // The country box of some 250 entries, made only while the choice is offered.
    readonly property bool choiceOffered: shown && !user.allowAutoLocaleDetection
    readonly property var comboBox: comboBoxPlace.item ? comboBoxPlace.item.comboBox : null

    objectName: "countrySection"
    spacing: page.indent
    visible: shown

    // The detection switch is read itself: the locale follows it before the box's
    // visibility does.
    function choiceShown() {
        return !!comboBox && comboBox.visible && !user.allowAutoLocaleDetection
    }

    // While the box follows the locale, its change is no choice of the player's.
    property bool _following: false

    // Sets the box to the locale's country, found by code, not by name: the names table
    // spells some countries differently. Only the first sync sends what the box then shows.
    function updateComboBoxIndex(sendChange) {
        if (!choiceShown())
            return
        const code = client.getCountryCodeFromLocale(user.locale)
        const position = code ? client.getCountriesArray().findIndex(country => country.code === code) : -1
        if (comboBox.currentIndex === position + 1)
            return
        _following = true
        comboBox.currentIndex = position + 1
        _following = false
        if (sendChange)
            sendChosenCountry()
    }

    // "No Country Set" in the current language, then the countries.
    function countryEntries() {
        return client ? client.getCountriesArrayForComboBox() : []
    }

    function sendChosenCountry() {
        if (!page.socialViewItem.countryCodeEnabled || !choiceShown() || !client.userInitiallyInSync)
            return
        if (comboBox.currentIndex <= 0) {
            client.updateUserCountryCode("")
            return
        }
        const country = client.getCountriesArray()[comboBox.currentIndex - 1]
        console.debug("chosen country:", JSON.stringify(country), ", selected countryCode:", country.code)
        client.updateUserCountryCode(country.code)
        client.storeUserData()
    }

    function toggleAutoCountry() {
        if (user.allowAutoLocaleDetection)
            user.allowAutoLocaleDetection = false
        else
            user.enableAutoLocaleDetectionAndUpdateLocaleBinding()
        client.updateUserLocale(user.locale)
        client.storeUserData()
    }

    Connections {
        target: countrySection.client

        function onUserInitiallyInSyncChanged() {
            console.debug("ProfileView: gameNetworkItem.userInitiallyInSyncChanged to", countrySection.client.userInitiallyInSync)
            countrySection.updateComboBoxIndex(true)
        }
    }

    Item {
        width: countrySection.flagSpacerWidth
        height: 1
    }

    Image {
        id: flag

        objectName: "flag"
        anchors.verticalCenter: parent.verticalCenter
        height: 0.4 * countrySection.boxWidth
        fillMode: Image.PreserveAspectFit
        source: countrySection.user ? countrySection.client.getFlagUrlFromLocale(countrySection.user.locale) : ""
        onSourceChanged: countrySection.updateComboBoxIndex()
    }

    Item {
        width: countrySection.flagSpacerWidth
        height: 1
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: countrySection.width - flag.width - 2 * countrySection.flagSpacerWidth - 3 * countrySection.page.indent
        spacing: countrySection.page.topSpacingOfHeader

        Text {
            readonly property string countryName: countrySection.user
                ? countrySection.client.getCountryNameFromLocale(countrySection.user.locale) || "" : ""

            objectName: "countryText"
            width: parent.width
            text: qsTr("Your country%1 is shown in the leaderboard.").arg(countryName ? ", " + countryName + "," : "")
                  + translation.language
            wrapMode: Text.WordWrap
            font.family: countrySection.page.socialViewItem.bodyFontName
            font.pixelSize: sp(14)
            color: countrySection.page.socialViewItem.bodyColor
        }

        // Drawn at twice the size of the default content scale, so that it occupies
        // 150 pixels across on every screen.
        Loader {
            id: comboBoxPlace

            active: countrySection.choiceOffered
            onLoaded: countrySection.updateComboBoxIndex()

            sourceComponent: Item {
                readonly property real comboScale: 2 / contentScaleFactorDefault
                readonly property ComboBox comboBox: box

                width: box.width * comboScale
                height: box.height * comboScale

                ComboBox {
                    id: box

                    objectName: "countryComboBox"
                    anchors.centerIn: parent
                    width: 150 / parent.comboScale
                    scale: parent.comboScale
                    model: countrySection.countryEntries()
                    onVisibleChanged: countrySection.updateComboBoxIndex()
                    // Before the loader hands the box out, its index is no choice.
                    onCurrentIndexChanged: {
                        if (countrySection.comboBox && !countrySection._following)
                            countrySection.sendChosenCountry()
                    }
                }

                // The entries in the new language; the box stays on the entry it showed, which is no choice.
                Connections {
                    target: translation

                    function onLanguageChanged() {
                        const index = box.currentIndex
                        countrySection._following = true
                        box.model = Qt.binding(countrySection.countryEntries)
                        box.currentIndex = index
                        countrySection._following = false
                    }
                }
            }
        }

        SocialViewButton {
            objectName: "autoCountryButton"
            text: (countrySection.user && countrySection.user.allowAutoLocaleDetection
                   ? qsTr("Disable Auto Country") : qsTr("Enable Auto Country")) + translation.language
            onClicked: countrySection.toggleAutoCountry()
        }
    }
}

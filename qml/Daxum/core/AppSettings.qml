import QtQuick
import "../styles/games"

// The application's settings store: common preferences loaded at start and written
// back on every change, the language linked to the translation object, and the game
// style in force.
Storage {
    id: settings
    databaseName: "settings"

    property bool soundEnabled: true
    property bool musicEnabled: true
    property bool particlesEnabled: true
    property int maximumHighscore: 0
    property string username
    property var customData: ({})
    property string language: _activeLanguage()
    property var ignoredPropertiesForStoring
    property bool fullyCompleted: false
    property alias gameStyleDefault: gameStyle
    property var style: gameStyle

    // The first evaluation of a default is not a change to store.
    property bool _loadStarted: false

    onCustomDataChanged: storePropertyToDatabase("customData")
    onSoundEnabledChanged: storePropertyToDatabase("soundEnabled")
    onMusicEnabledChanged: storePropertyToDatabase("musicEnabled")
    onParticlesEnabledChanged: storePropertyToDatabase("particlesEnabled")
    onMaximumHighscoreChanged: storePropertyToDatabase("maximumHighscore")
    onUsernameChanged: storePropertyToDatabase("username")

    // A language that the translation object cannot select falls back to the one in force.
    onLanguageChanged: {
        if (typeof translation === "undefined" || !translation || language === translation.activeLanguage)
            return
        translation.selectLanguage(language)
        language = Qt.binding(() => _activeLanguage())
    }

    Component.onCompleted: {
        _loadStarted = true
        const preferences = ["soundEnabled", "musicEnabled", "particlesEnabled", "customData", "maximumHighscore", "username"]
        for (const name of preferences)
            loadUserSettingOrStoreIfNotExisting(name)
        fullyCompleted = true
    }

    function isIgnoredProperty(propertyName) {
        if (!ignoredPropertiesForStoring || ignoredPropertiesForStoring.length === 0)
            return false
        for (let i = 0; i < ignoredPropertiesForStoring.length; i++) {
            if (ignoredPropertiesForStoring[i] === propertyName) {
                console.debug("Settings: this property is ignored for storing:", propertyName)
                return true
            }
        }
        return false
    }

    function loadUserSettingOrStoreIfNotExisting(propertyName) {
        if (isIgnoredProperty(propertyName))
            return
        const stored = getValue(propertyName)
        if (stored !== undefined)
            settings[propertyName] = stored
        else if (settings[propertyName] !== undefined)
            setValue(propertyName, settings[propertyName])
    }

    function storePropertyToDatabase(propertyName) {
        if (_loadStarted && !isIgnoredProperty(propertyName))
            setValue(propertyName, settings[propertyName])
    }

    function _activeLanguage() {
        if (typeof translation === "undefined" || !translation || !translation.activeLanguage)
            return ""
        return translation.activeLanguage
    }

    GameStyle {
        id: gameStyle
    }
}

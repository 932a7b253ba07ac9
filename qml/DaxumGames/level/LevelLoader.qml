import QtQuick

// Loads the base file of a level into the scene when the level editor sets
// `levelSource`; the loaded level fills the loader. Level files are read only from
// local files and the resources: a level file from the network would run code that
// came from outside the game.
Item {
    id: levelLoader

    property url levelSource
    property alias loadedLevel: loader.item

    signal error()
    signal loaded()
    signal loading()

    anchors.fill: parent

    states: [
        State { name: "loading" },
        State { name: "error" }
    ]

    function _isLocalOrEmpty(url) {
        const text = String(url)
        return text === "" || /^(file|qrc):/.test(text)
    }

    function _enterState(newState) {
        state = newState
        if (newState === "error")
            error()
        else if (newState === "loading")
            loading()
    }

    onLevelSourceChanged: {
        if (_isLocalOrEmpty(levelSource)) {
            loader.source = levelSource
            return
        }
        console.debug("ERROR: LevelLoader: only local level files are loaded, refused:", levelSource)
        if (loader.status === Loader.Null)
            _enterState("error")
        else
            loader.source = ""
    }

    onError: console.debug("ERROR: LeveLoader: error at loading level with url", levelSource, "- is the url correct?")

    Loader {
        id: loader
        anchors.fill: parent

        onStatusChanged: {
            if (status === Loader.Null || status === Loader.Error)
                levelLoader._enterState("error")
            else if (status === Loader.Loading)
                levelLoader._enterState("loading")
            console.debug("LevelLoader: state changed to", levelLoader.state)
        }

        onLoaded: {
            levelLoader.state = ""
            levelLoader.loaded()
        }
    }
}

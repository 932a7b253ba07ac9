import QtQuick
import Daxum
import "qrc:/qml/DaxumGames/level"

// A level base: keeps its start gold in the level's custom data.
Item {
    property alias levelData: levelData
    property int startGold: 100

    signal levelAboutToBeSaved()
    signal levelLoaded()

    onLevelAboutToBeSaved: levelData.customData = {"startGoldLevel": startGold}
    onLevelLoaded: {
        if (levelData.customData.startGoldLevel !== undefined)
            startGold = levelData.customData.startGoldLevel
    }

    LevelData {
        id: levelData
    }
}

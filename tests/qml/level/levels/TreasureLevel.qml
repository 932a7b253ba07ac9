import QtQuick
import Daxum

// A level base that keeps its start gold in the level's custom data and its difficulty
// in the level's metadata, and reads both back when a record is written into it.
LevelBase {
    property int startGold: 100
    property string difficulty: "easy"

    onLevelAboutToBeSaved: {
        levelData.customData = {"startGoldLevel": startGold}
        levelData.levelMetaData = Object.assign({}, levelData.levelMetaData, {"difficulty": difficulty})
    }

    onLevelLoaded: {
        if (levelData.customData.startGoldLevel !== undefined)
            startGold = levelData.customData.startGoldLevel
        if (levelData.levelMetaData.difficulty !== undefined)
            difficulty = levelData.levelMetaData.difficulty
    }
}

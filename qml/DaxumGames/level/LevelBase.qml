import QtQuick
import Daxum

// The root of a level's base file: what stays the same within a level (background,
// fixed obstacles, rules). The level editor writes the current level record into
// `levelData`, and the level takes part in saving and loading through the signals.
Item {
    property alias levelData: levelData

    // Before a save: a level writes the values it keeps into levelData.customData
    // or levelData.levelMetaData.
    signal levelAboutToBeSaved()
    // After the editor wrote a record into levelData: a level reads its values back.
    signal levelLoaded()

    LevelData {
        id: levelData
    }
}

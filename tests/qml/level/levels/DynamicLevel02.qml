import QtQuick
import Daxum

// A second level base, without data of its own.
Item {
    property alias levelData: levelData

    signal levelAboutToBeSaved()
    signal levelLoaded()

    LevelData {
        id: levelData
    }
}

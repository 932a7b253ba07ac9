import QtQuick
import Daxum
import "qrc:/qml/DaxumGames/level"

// A static level, described only by its metadata.
Item {
    property alias levelData: levelData

    signal levelAboutToBeSaved()
    signal levelLoaded()

    LevelData {
        id: levelData
    }
}

import QtQuick
import Daxum
import "qrc:/qml/DaxumGames/level"

// A second level base, without data of its own.
Item {
    property alias levelData: levelData

    signal levelAboutToBeSaved()
    signal levelLoaded()

    LevelData {
        id: levelData
    }
}

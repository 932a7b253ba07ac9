import QtQuick

// Stands for the level loader: a synchronous loader of level files, its source set by
// the level editor and its item read back as the loaded level.
Item {
    property alias levelSource: loader.source
    property alias loadedLevel: loader.item
    // Sources in the order they were set.
    property var sources: []

    Loader {
        id: loader
        anchors.fill: parent
        onSourceChanged: parent.sources = parent.sources.concat([String(source)])
    }
}

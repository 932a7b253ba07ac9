import QtQuick

// A level record in memory: the stored entities, the editable components' values, the
// level's metadata and the game's own data, each a plain map.
QtObject {
    property var entityData: ({})
    property var editableComponentData: ({})
    property var customData: ({})
    property var levelMetaData: ({})
}

import QtQuick

// The base of the parts of an entity, declared as the entity's direct children.
Item {
    // The entity this component belongs to: by default its parent.
    property var owningEntity: parent
}

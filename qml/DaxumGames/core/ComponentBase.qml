import QtQuick

// Base of the parts that live inside an entity (colliders, controllers, movement).
// A component reaches its entity only through owningEntity, by default its parent,
// since components are declared as direct children of their entity.
Item {
    property var owningEntity: parent
}

import QtQuick
import QtTest
import Daxum

Item {
    Item {
        id: entity

        ComponentBase {
            id: component
        }
    }

    Item {
        id: otherEntity
    }

    TestCase {
        name: "ComponentBase"

        function test_owningEntityIsTheParentUnlessSet() {
            compare(component.owningEntity, entity)
            component.owningEntity = otherEntity
            compare(component.owningEntity, otherEntity)
        }
    }
}

import QtQuick

// A button from which the player drags a new entity into the level. It keeps one
// hidden template entity of the type to build at rest under itself; a press shows
// the template at the press point (above a finger by its drag offset), a drag moves
// it with the grid snapping and overlap test of draggable entities, and a release on
// an allowed place creates a new entity there while the template goes back into hiding.
Item {
    id: button

    property url toCreateEntityTypeUrl
    property url toCreateEntityType
    property string toCreateEntityTypeString
    property var creationProperties
    property string variationType
    // Where the template rests; undefined rests it under the button's centre.
    property var initialEntityPosition
    property var createdEntity
    property var entityManagerItem: typeof entityManager !== "undefined" ? entityManager : null
    property var itemForCreatedEntityPositioning: entityManagerItem ? entityManagerItem.entityContainer : null

    signal pressed()
    signal released()
    signal clicked()
    signal entityPressed()
    signal entityReleased()
    signal entityWasBuilt(string builtEntityId)

    function _restPosition() {
        if (initialEntityPosition !== undefined)
            return initialEntityPosition
        return mapToItem(itemForCreatedEntityPositioning, width / 2, height / 2)
    }

    function _creationPropertiesCopy() {
        if (!creationProperties)
            console.debug("DragEntity: no creationProperties were defined")
        const properties = Object.assign({}, creationProperties)
        if (variationType)
            properties.variationType = variationType
        return properties
    }

    // The id of the new entity, undefined when none was created.
    function _createEntity(properties) {
        const url = String(toCreateEntityTypeUrl) || String(toCreateEntityType)
        if (url)
            return entityManagerItem.createEntityFromUrlWithProperties(url, properties)
        if (toCreateEntityTypeString) {
            properties.entityType = toCreateEntityTypeString
            return entityManagerItem.createEntityFromEntityTypeAndVariationType(properties)
        }
        console.debug("ERROR: no toCreateEntityTypeUrl or toCreateEntityTypeString set for this entity")
        return undefined
    }

    function _createTemplate() {
        if (createdEntity || !entityManagerItem || !entityManagerItem.initialized || !itemForCreatedEntityPositioning)
            return
        const rest = _restPosition()
        const properties = _creationPropertiesCopy()
        properties.x = rest.x
        properties.y = rest.y
        // A template acts on nothing, is not stored with a level and outlives level changes.
        properties.collidersActive = false
        properties.visible = false
        properties.preventFromRemovalFromEntityManager = true
        const entity = entityManagerItem.getEntityById(_createEntity(properties))
        if (!entity) {
            console.debug("ERROR: BuildEntityButton: entity creation was unsuccessful")
            return
        }
        const area = entity.selectionMouseArea
        area.anchors.fill = undefined
        area.anchors.centerIn = undefined
        area.width = width
        area.height = height
        area.x = -width / 2
        area.y = -height / 2
        entity.clickingAllowed = false
        entity.draggingAllowed = Qt.binding(() => button.visible)
        createdEntity = entity
    }

    function _moveTemplateToRest() {
        const rest = _restPosition()
        createdEntity.x = rest.x
        createdEntity.y = rest.y
    }

    onItemForCreatedEntityPositioningChanged: _createTemplate()
    Component.onCompleted: _createTemplate()

    Component.onDestruction: {
        if (!createdEntity || !entityManagerItem)
            return
        createdEntity.preventFromRemovalFromEntityManager = false
        entityManagerItem.removeEntityById(createdEntity.entityId)
    }

    Connections {
        target: button.entityManagerItem
        ignoreUnknownSignals: true
        function onInitializedChanged() { button._createTemplate() }
    }

    Connections {
        target: button.createdEntity ? button.createdEntity : null
        function onEntityPressed() {
            button.createdEntity.visible = true
            button.entityPressed()
        }
        function onEntityReleased() {
            const template = button.createdEntity
            template.visible = false
            if (!template.__entityPositionChanged)
                return
            if (template.allowedToBuild) {
                const properties = button._creationPropertiesCopy()
                properties.x = template.x
                properties.y = template.y
                const builtEntityId = button._createEntity(properties)
                if (builtEntityId !== undefined)
                    button.entityWasBuilt(builtEntityId)
            }
            button._moveTemplateToRest()
            button.entityReleased()
        }
        function onEntityDestroyed() { button.createdEntity = null }
    }

    MouseArea {
        id: buildArea

        readonly property var template: button.createdEntity

        anchors.fill: parent
        drag.target: template
        // The template's own limits: the first and last places inside the level.
        drag.minimumX: template ? template.__dragMinimumX : 0
        drag.maximumX: template ? template.__dragMaximumX : 0
        drag.minimumY: template ? template.__dragMinimumY : 0
        drag.maximumY: template ? template.__dragMaximumY : 0

        onPressed: mouse => {
            if (template) {
                template.__pressedByTouch = mouse.source !== Qt.MouseEventNotSynthesized
                template.__initialEntityPosition = button._restPosition()
                const point = mapToItem(template, mouse.x, mouse.y)
                template.pressEntity(point.x, point.y)
            }
            button.pressed()
        }
        onPositionChanged: mouse => {
            if (!template)
                return
            template.__followPointer(mapToItem(template.parent, mouse.x, mouse.y))
            template.changeEntityPosition()
        }
        onReleased: {
            if (template)
                template.releaseEntity()
            button.released()
        }
        onClicked: {
            if (template)
                template.clickEntity()
            button.clicked()
        }
        // A surrounding flickable took the touch: the drag ends where it began,
        // unmoved, so that nothing is built.
        onCanceled: {
            console.debug("creating entity got canceled because MouseEvent got stolen")
            if (template)
                template.cancelEntityDrag()
        }
    }
}

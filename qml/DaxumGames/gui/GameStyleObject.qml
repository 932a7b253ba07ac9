import QtQuick

// The style object of one game control, made from a style component of the game
// style set with the control passed as `control` (and `properties` besides). A new
// object is made whenever the component changes, that is when the game replaces
// settings.style; the one made before is destroyed.
QtObject {
    id: styleObject

    required property Item control
    property Component component
    property var properties: ({})
    readonly property var object: component
                                  ? component.createObject(control, Object.assign({ control: control, visible: false },
                                                                                  properties))
                                  : null
    property var _previous: null

    onObjectChanged: {
        if (_previous)
            _previous.destroy()
        _previous = object
    }

    Component.onCompleted: _previous = object
}

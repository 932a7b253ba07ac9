import QtQuick
import Daxum

// Maps keys to named input actions and to an x and a y axis (x: -1 left, +1 right;
// y: +1 up, -1 down). It has no focus of its own: the focused item, usually the
// active scene, forwards its key events here (Keys.forwardTo).
ComponentBase {
    id: controller

    property real xAxis: 0
    property real yAxis: 0
    property var inputActionsToKeyCode: ({
        "up": Qt.Key_Up,
        "down": Qt.Key_Down,
        "left": Qt.Key_Left,
        "right": Qt.Key_Right,
        "fire": Qt.Key_Return
    })
    property var _pressedActions: ({})
    property bool _completed: false

    signal inputActionPressed(string actionName)
    signal inputActionReleased(string actionName)

    objectName: "TwoAxisController"

    function isPressed(actionName) {
        return Object.prototype.hasOwnProperty.call(_pressedActions, actionName) ? _pressedActions[actionName] : undefined
    }

    function setInputActionPressedStatus(actionName, isPressed) {
        _pressedActions[actionName] = isPressed
        if (isPressed)
            inputActionPressed(actionName)
        else
            inputActionReleased(actionName)
    }

    function _resetPressedActions() {
        const table = {}
        for (const action in inputActionsToKeyCode)
            table[action] = false
        _pressedActions = table
    }

    // A release moves an axis back only from its own value, so that releasing one
    // key does not cancel the opposite key pressed after it.
    function _moveAxis(action, pressed) {
        if (action === "left" && (pressed || xAxis === -1))
            xAxis = pressed ? -1 : 0
        else if (action === "right" && (pressed || xAxis === 1))
            xAxis = pressed ? 1 : 0
        else if (action === "up" && (pressed || yAxis === 1))
            yAxis = pressed ? 1 : 0
        else if (action === "down" && (pressed || yAxis === -1))
            yAxis = pressed ? -1 : 0
    }

    function _handleKey(event, pressed) {
        event.accepted = false
        if (event.isAutoRepeat || !enabled)
            return
        for (const action in inputActionsToKeyCode) {
            if (inputActionsToKeyCode[action] !== event.key)
                continue
            _moveAxis(action, pressed)
            setInputActionPressedStatus(action, pressed)
            event.accepted = true
        }
    }

    onInputActionsToKeyCodeChanged: {
        if (_completed)
            _resetPressedActions()
    }

    Component.onCompleted: {
        _resetPressedActions()
        _completed = true
    }

    Keys.onPressed: event => _handleKey(event, true)
    Keys.onReleased: event => _handleKey(event, false)
}

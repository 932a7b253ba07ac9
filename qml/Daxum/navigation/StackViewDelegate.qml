import QtQuick
import QtQuick.Controls
import Daxum

// A set of the four page transitions of a navigation stack's view. When a transition
// starts, the view already reports its new depth while its current item is still the
// page that was on top, so enterItem and exitItem name the two pages of any push or pop.
Item {
    id: delegate

    property StackView control: null
    readonly property Item enterItem: control ? control.get(control.depth - 1, StackView.DontLoad) : null
    readonly property Item exitItem: control ? control.currentItem : null
    property real xOffset: 0
    property real yOffset: 0
    readonly property real animationDuration: Theme.stackViewTransitionDuration
    property bool pushAnimationEnabled: true
    property bool popAnimationEnabled: true
    property Transition pushEnter: null
    property Transition pushExit: null
    property Transition popEnter: null
    property Transition popExit: null

    // Pages are moved through their offsets, since their x and y are bound to their
    // rest position; other items are moved directly.
    function animatedProperty(item, offsetProperty, plainProperty) {
        return item && item.navigationStack !== undefined && item[offsetProperty] !== undefined
               ? offsetProperty : plainProperty
    }
}

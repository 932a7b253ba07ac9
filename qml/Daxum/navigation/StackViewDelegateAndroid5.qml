import QtQuick
import Daxum

// Pages slide up from the bottom and back down; the covered page stays in place and
// the bar switches its content at once.
StackViewDelegate {
    id: delegate

    xOffset: 0
    yOffset: 1

    pushEnter: Transition {
        NumberAnimation {
            property: delegate.animatedProperty(delegate.enterItem, "yOffset", "y")
            from: delegate.enterItem ? delegate.enterItem.height * delegate.yOffset : 0
            to: 0
            duration: delegate.pushAnimationEnabled ? delegate.animationDuration : 1
            easing.type: Easing.OutQuad
        }
    }

    popExit: Transition {
        NumberAnimation {
            property: delegate.animatedProperty(delegate.exitItem, "yOffset", "y")
            from: 0
            to: delegate.exitItem ? delegate.exitItem.height * delegate.yOffset : 0
            duration: delegate.popAnimationEnabled ? delegate.animationDuration : 1
            easing.type: Easing.OutQuad
        }
    }

    popEnter: Transition {
        NumberAnimation {
            property: "x"
            from: delegate.enterItem ? delegate.enterItem.x : 0
            to: 0
            duration: Theme.stackViewTransitionDuration
            easing.type: Easing.OutQuad
        }
    }
}

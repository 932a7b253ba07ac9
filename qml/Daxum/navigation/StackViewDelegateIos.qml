import QtQuick
import Daxum

// Pages slide in from the right and out to the right; the covered page moves left at
// half the distance, and the bar cross-fades through the page's transitionFactor.
StackViewDelegate {
    id: delegate

    // The page covered by the running push; exitItem names the new page once it runs.
    property Item actualExitItem: null

    xOffset: -0.5
    yOffset: 0

    readonly property real _popExitDuration: {
        const item = exitItem
        if (!popAnimationEnabled || !item)
            return 0
        return item.width > 0 ? animationDuration * (1 - item.x / item.width) : animationDuration
    }

    pushEnter: Transition {
        NumberAnimation {
            property: delegate.animatedProperty(delegate.enterItem, "xOffset", "x")
            from: delegate.enterItem ? delegate.enterItem.width : 0
            to: 0
            duration: delegate.pushAnimationEnabled ? delegate.animationDuration : 1
            easing.type: Easing.OutQuint
        }
    }

    pushExit: Transition {
        id: pushExitTransition
        onRunningChanged: {
            if (running) {
                delegate.actualExitItem = delegate.exitItem
                return
            }
            const item = delegate.actualExitItem
            if (item) {
                if (delegate.animatedProperty(item, "xOffset", "x") === "xOffset")
                    item.xOffset = 0
                else
                    item.x = 0
            }
            delegate.actualExitItem = null
        }
        NumberAnimation {
            property: delegate.animatedProperty(delegate.exitItem, "xOffset", "x")
            from: 0
            to: delegate.exitItem ? delegate.exitItem.width * delegate.xOffset : 0
            duration: delegate.pushAnimationEnabled ? delegate.animationDuration * 0.5 : 1
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            property: "transitionFactor"
            from: 1
            to: 0
            duration: delegate.pushAnimationEnabled ? delegate.animationDuration * 0.5 : 1
            easing.type: Easing.OutQuad
        }
    }

    popExit: Transition {
        NumberAnimation {
            property: delegate.animatedProperty(delegate.exitItem, "xOffset", "x")
            from: delegate.exitItem ? delegate.exitItem.x : 0
            to: delegate.exitItem ? delegate.exitItem.width : 0
            duration: delegate._popExitDuration
            easing.type: Easing.OutQuint
        }
        NumberAnimation {
            property: "transitionFactor"
            from: delegate.exitItem && delegate.exitItem.transitionFactor < 0 ? delegate.exitItem.transitionFactor : -1
            to: 0
            duration: delegate.popAnimationEnabled ? delegate._popExitDuration / 2 : 1
            easing.type: Easing.OutQuad
        }
    }

    popEnter: Transition {
        NumberAnimation {
            property: delegate.animatedProperty(delegate.enterItem, "xOffset", "x")
            from: !delegate.enterItem ? 0 : (delegate.enterItem.x !== 0 ? delegate.enterItem.x : delegate.enterItem.width * delegate.xOffset)
            to: 0
            duration: delegate.popAnimationEnabled ? delegate._popExitDuration / 2 : 1
            easing.type: Easing.OutQuad
        }
    }
}

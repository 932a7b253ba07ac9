import QtQuick
import Daxum
import ".."
import "weightedchoice.js" as WeightedChoice

// A random state machine of TexturePackerSprite children: the current one plays
// one cycle, then the next is drawn by the weights of its `to` map (itself when it
// has none). Only the current sprite is shown; it takes the sequence's size.
Item {
    id: sequence

    // The first named sprite unless set; writing another name switches to it.
    property string currentSprite
    readonly property alias sprites: d.spriteArray
    property bool running: true
    property bool mirror: false
    property alias mirrorX: sequence.mirror
    property bool mirrorY: false

    implicitWidth: d.currentSpriteObject ? d.currentSpriteObject.implicitWidth : 0
    implicitHeight: d.currentSpriteObject ? d.currentSpriteObject.implicitHeight : 0
    width: implicitWidth
    height: implicitHeight
    transform: SpriteMirroring {
        mirrorX: sequence.mirrorX
        mirrorY: sequence.mirrorY
        width: sequence.width
        height: sequence.height
    }

    function jumpTo(sprite) {
        currentSprite = sprite
    }

    onChildrenChanged: d.updateSprites()
    onCurrentSpriteChanged: d.switchSprite()
    onRunningChanged: d.updateRunningSprite()
    onWidthChanged: d.updateCurrentSpriteSize()
    onHeightChanged: d.updateCurrentSpriteSize()

    QtObject {
        id: d

        property var spriteArray: []
        property Item currentSpriteObject: null

        function isMarked(item) {
            return item.objectName === "texturePackerSpriteMipso"
        }

        function updateSprites() {
            spriteArray = Array.from(sequence.children).filter(isMarked)
            currentSpriteObject = null
            const named = spriteArray.find(sprite => sprite.name !== "")
            const first = named ? named.name : ""
            if (sequence.currentSprite === first)
                switchSprite()
            else
                sequence.currentSprite = first
        }

        function switchSprite() {
            updateCurrentSpriteObject()
            updateRunningSprite()
            updateCurrentSpriteSize()
        }

        // Without a sprite of that name the former one stays.
        function updateCurrentSpriteObject() {
            const match = Array.from(sequence.children).find(
                            child => isMarked(child) && child.name === sequence.currentSprite)
            if (!match)
                return
            currentSpriteObject = match
            match.restart()
        }

        function updateRunningSprite() {
            for (const sprite of spriteArray) {
                const current = sprite.name === sequence.currentSprite
                sprite.visible = current
                if (current) {
                    sprite.running = sequence.running
                    sprite.loops = 1
                } else {
                    sprite.stop()
                }
            }
        }

        function updateCurrentSpriteSize() {
            if (!currentSpriteObject)
                return
            currentSpriteObject.width = sequence.width
            currentSpriteObject.height = sequence.height
        }

        function nextSpriteName() {
            if (!currentSpriteObject)
                return ""
            const weights = currentSpriteObject.to
            if (!weights)
                return currentSpriteObject.name
            const sum = WeightedChoice.total(weights)
            const value = Math.random() * sum
            const name = WeightedChoice.pick(weights, value)
            if (name === "")
                console.debug("TexturePackerSpriteSequenceItem Error: finding the right sprite for the given "
                              + "probabilities did not work. possible values: 0-" + sum + " chosen value: " + value)
            return name
        }

        // A sprite that stays current plays another cycle; after a failed choice the
        // former one cycles on hidden, and the choice is made again.
        function playNextCycle() {
            sequence.currentSprite = nextSpriteName()
            if (!currentSpriteObject)
                return
            currentSpriteObject.running = sequence.running
            currentSpriteObject.loops = 1
        }
    }

    Connections {
        target: d.currentSpriteObject ? d.currentSpriteObject.sprite : null

        function onLoopFinished() {
            d.playNextCycle()
        }
    }
}

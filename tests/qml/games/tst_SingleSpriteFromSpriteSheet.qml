import QtQuick
import QtTest
import Daxum

// One still frame at (frameX, frameY): a moved frame is taken although nothing runs.
TestCase {
    id: testCase
    name: "SingleSpriteFromSpriteSheet"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: spriteComponent
        SingleSpriteFromSpriteSheet {
            source: Qt.resolvedUrl("spritesheets/+hd/strip.png")
            frameWidth: 32
            frameHeight: 32
        }
    }

    function test_stillOneFrame() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { frameX: 64 })
        verify(!sprite.running)
        compare(sprite.frameCount, 1)
        compare(sprite.sprite.frameX, 128)
        compare(sprite.width, 32)
    }

    function test_movedFrameLeavesItStopped() {
        const sprite = createTemporaryObject(spriteComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: sprite.sprite, signalName: "runningChanged" })
        sprite.frameX = 96
        compare(sprite.sprite.frameX, 192)
        // Started and stopped again, so that the new rectangle is read.
        compare(spy.count, 2)
        verify(!sprite.running)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}

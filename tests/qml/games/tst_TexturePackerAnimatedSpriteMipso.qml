import QtQuick
import QtTest
import Daxum

// One named atlas frame stretched over the item, as a skeleton's packed image shows it.
TestCase {
    id: testCase
    name: "TexturePackerAnimatedSpriteMipso"
    when: windowShown
    visible: true

    Component {
        id: frameComponent
        TexturePackerAnimatedSpriteMipso {
            source: Qt.resolvedUrl("spritesheets/+hd/atlas.json")
            frameNames: ["f1"]
        }
    }

    function test_stillFrameStretched() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.width = 80
        frame.height = 20
        verify(!frame.running)
        compare(frame.fillMode, TexturePackerSpriteInternal.Stretch)
        waitForRendering(frame)
        compare(frame.implicitWidth, 32)
        compare(frame.width, 80)
        compare(frame.sprite.width, 160)
        compare(frame.sprite.height, 40)
    }
}

import QtQuick
import QtTest
import Daxum

// A state of a texture-atlas sprite sequence: marked for it, hidden and stopped until
// the sequence makes it current, endless by default.
TestCase {
    id: testCase
    name: "TexturePackerSprite"
    when: windowShown
    visible: true

    Component {
        id: spriteComponent
        TexturePackerSprite {
            source: Qt.resolvedUrl("spritesheets/+hd/atlas.json")
            frameNames: ["f0", "f1"]
        }
    }

    function test_waitsForItsSequence() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { name: "walk", to: { "jump": 1 } })
        compare(sprite.objectName, "texturePackerSpriteMipso")
        verify(!sprite.visible)
        verify(!sprite.running)
        verify(!sprite.sprite.running)
        compare(sprite.loops, TexturePackerSpriteInternal.Infinite)
        compare(sprite.name, "walk")
        compare(sprite.to, { "jump": 1 })
    }

    function test_noTransitionsUnlessGiven() {
        const sprite = createTemporaryObject(spriteComponent, testCase)
        compare(sprite.name, "")
        compare(sprite.to, undefined)
    }
}

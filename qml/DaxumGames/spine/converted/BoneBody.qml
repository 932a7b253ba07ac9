import QtQuick
import Daxum

// A physics body that follows a bone of a converted skeleton while it is
// kinematic; once it moves as a dynamic body, the bone follows the body instead.
// The body lives in the game's world named physicsWorld.
Item {
    id: boneBody

    property alias body: body
    property alias bodyType: body.bodyType
    property BoneTransform bone: null
    // From a change of bone until the body first moves as a dynamic body.
    property bool boneDirty: false

    function updatePosition() {
        const p = bone.worldPosition()
        x = p.x
        y = p.y
        rotation = bone.worldRotation()
    }

    onBoneChanged: boneDirty = true

    Connections {
        target: boneBody.bone
        function onTransformChanged() {
            if (boneBody.bodyType === Body.Kinematic || boneBody.boneDirty)
                boneBody.updatePosition()
        }
    }

    Rectangle {
        width: 50
        height: 50
        color: "green"
    }

    Body {
        id: body

        signal beginContact(Fixture other)
        signal endContact(Fixture other)

        world: physicsWorld
        target: boneBody
        bodyType: Body.Kinematic

        onPositionChanged: {
            if (bodyType !== Body.Dynamic)
                return
            boneBody.boneDirty = false
            const w = boneBody.bone.parentBone.worldPosition()
            boneBody.bone.x = (boneBody.x - w.x) * 5
            boneBody.bone.y = (boneBody.y - w.y) * 5
        }

        Chain {
            density: 1
            friction: 0.3
            restitution: 0
            vertices: [
                Qt.point(25.8469, -13.0201), Qt.point(-30.6559, 68.1495), Qt.point(42.0997, 167.552),
                Qt.point(76.0243, 215.5), Qt.point(120.324, 242.7), Qt.point(174.72, 247.47),
                Qt.point(229.957, 226.163), Qt.point(353.9, 36.0658), Qt.point(451.565, -122.11)
            ].map(point => Qt.point(point.x * 0.2, point.y * 0.2))
            onBeginContact: other => body.beginContact(other)
            onEndContact: other => body.endContact(other)
        }
    }
}

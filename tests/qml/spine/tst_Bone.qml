import QtQuick
import QtTest
import Daxum

// A bone starts in its setup pose and returns to it on reset(): the angle, the
// translation and the scale factors, nothing else of the pose.
TestCase {
    id: testCase
    name: "Bone"

    Component {
        id: boneComponent

        Bone {
            setupRot.angle: 45
            setupTrans.x: 10
            setupTrans.y: -20
            setupScale.xScale: 2
            setupScale.yScale: 0.5
        }
    }

    function comparePose(bone, angle, x, y, xScale, yScale) {
        compare(bone.rot.angle, angle)
        compare(bone.trans.x, x)
        compare(bone.trans.y, y)
        compare(bone.scale.xScale, xScale)
        compare(bone.scale.yScale, yScale)
    }

    function test_startsInTheSetupPose() {
        const bone = createTemporaryObject(boneComponent, testCase)
        comparePose(bone, 45, 10, -20, 2, 0.5)
    }

    function test_resetCopiesTheSetupPose() {
        const bone = createTemporaryObject(boneComponent, testCase)
        bone.rot.angle = 0
        bone.trans.x = 0
        bone.trans.y = 0
        bone.scale.xScale = 1
        bone.scale.yScale = 1
        bone.rot.origin.x = 7
        bone.reset()
        comparePose(bone, 45, 10, -20, 2, 0.5)
        compare(bone.rot.origin.x, 7)
    }

    function test_posePartsAreTheBonesOwn() {
        const first = createTemporaryObject(boneComponent, testCase)
        const second = createTemporaryObject(boneComponent, testCase)
        verify(first.rot !== second.rot)
        verify(first.rot !== first.setupRot)
        verify(first.trans !== first.setupTrans)
        verify(first.scale !== first.setupScale)
    }
}

import QtQuick
import QtTest
import Daxum

// Two sliders for a point: ranges and steps from {x, y} metadata, each slider
// writing its own coordinate.
EditorFixture {
    id: testCase
    name: "PointDelegate"

    Component {
        id: pointDelegate
        PointDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property point spot: Qt.point(10, 20)
        }
    }

    function test_metadataNeedsBothCoordinates_data() {
        return [
            { tag: "both", meta: { "min": { "x": -5, "y": -6 }, "max": { "x": 50, "y": 60 }, "stepsize": { "x": 0.5, "y": 0.1 } },
              from: [-5, -6], to: [50, 60], step: [0.5, 0.1] },
            { tag: "x only", meta: { "min": { "x": -5 }, "max": { "x": 50 }, "stepSize": { "x": 2 } },
              from: [0, 0], to: [100, 100], step: [1, 1] },
            { tag: "other spelling", meta: { "stepSize": { "x": 2, "y": 3 } }, from: [0, 0], to: [100, 100], step: [2, 3] }
        ]
    }

    function test_metadataNeedsBothCoordinates(data) {
        const delegate = createDelegate(pointDelegate, { propName: "spot", propMetaData: data.meta })
        compare([delegate.sliderX.from, delegate.sliderY.from], data.from)
        compare([delegate.sliderX.to, delegate.sliderY.to], data.to)
        compare([delegate.sliderX.stepSize, delegate.sliderY.stepSize], data.step)
    }

    function test_eachSliderWritesItsCoordinate() {
        const delegate = createDelegate(pointDelegate, {
            propName: "spot", propMetaData: { "stepsize": { "x": 0.5, "y": 1 } }
        })
        const target = createTemporaryObject(targetComponent, testCase)
        delegate.addBindingTarget(target)
        compare(delegate.sliderX.value, 10)
        compare(delegate.sliderY.value, 20)
        compare(findChild(delegate, "delegateCaption").text, "spot: (10.0,20)")
        delegate.sliderX.value = 30
        compare(target.spot, Qt.point(30, 20))
        delegate.sliderY.value = 40
        compare(target.spot, Qt.point(30, 40))
    }
}

import QtQuick
import QtTest
import Daxum

// Utility functions: clamp, decimal places, random values and colours.
TestCase {
    name: "Utils"

    Utils { id: utils }

    function test_clamp_data() {
        return [
            { tag: "above", num: 5, expected: 3 },
            { tag: "below", num: -1, expected: 0 },
            { tag: "lower bound", num: 0, expected: 0 },
            { tag: "upper bound", num: 3, expected: 3 },
            { tag: "inside", num: 1.5, expected: 1.5 }
        ]
    }

    function test_clamp(data) {
        compare(utils.clamp(data.num, 0, 3), data.expected)
    }

    function test_decimals_data() {
        return [
            { tag: "zero", args: [0], expected: 0 },
            { tag: "zero text", args: ["0"], expected: 0 },
            { tag: "counted .02002", args: [".02002"], expected: 2 },
            { tag: "0.3", args: [0.3], expected: 1 },
            { tag: "2", args: [2], expected: 0 },
            { tag: "negative -0.02", args: [-0.02], expected: 2 },
            { tag: "negative -5", args: [-5], expected: 0 },
            { tag: "scientific .02002", args: [".02002", true], expected: 5 },
            { tag: "scientific false", args: [".02002", false], expected: 5 },
            { tag: "34e-100", args: ["34e-100", true], expected: 100 },
            { tag: "1.7e-99", args: ["1.7e-99", true], expected: 100 },
            { tag: ".3e1", args: [".3e1", true], expected: 0 },
            { tag: ".34e1", args: [".34e1", true], expected: 1 }
        ]
    }

    function test_decimals(data) {
        compare(utils.decimals.apply(utils, data.args), data.expected)
    }

    function test_randomValues() {
        for (let i = 0; i < 200; i++) {
            const value = utils.generateRandomValueBetween(2, 4)
            verify(value >= 2 && value < 4, value)
            const colour = utils.randomColor()
            verify(/^#[0-9a-f]{6}$/.test(colour), colour)
        }
    }
}

import QtQuick
import DaxumInternal 4

// Utility functions of the frame, offered by the window as `utils`.
QtObject {
    function generateRandomValueBetween(minimum, maximum) {
        return Math.random() * (maximum - minimum) + minimum
    }

    function clamp(num, minimum, maximum) {
        if (num < minimum)
            return minimum
        if (num > maximum)
            return maximum
        return num
    }

    // Always a valid colour: the hexadecimal digits are padded to six.
    function randomColor() {
        const value = Math.floor(Math.random() * 16777215)
        return "#" + ("000000" + value.toString(16)).slice(-6)
    }

    function cropPath(path, cropExtension) {
        return fileUtils.cropPathAndKeepFilename(String(path), cropExtension)
    }

    function captureScreenshot(name, x, y, width, height, scene) {
        if (scene) {
            const point = scene.mapToItem(getApplication().contentItem, x, y)
            x = point.x
            y = point.y
            width *= scene.xScaleForScene
            height *= scene.yScaleForScene
        }
        System.captureScreenshot(name, x, y, width, height)
    }

    function captureScreenshotFullscreen(name) {
        const root = getApplication().contentItem
        System.captureScreenshot(name, 0, 0, root.width, root.height)
    }

    // Number of decimal places. With `scientific` given the text form is read
    // (exponents included); otherwise the places are counted by scaling until the
    // magnitude reaches 1, which also ends for negative numbers.
    function decimals(number, scientific) {
        if (Number(number) === 0)
            return 0
        if (scientific !== undefined) {
            const match = String(number).match(/(?:\.(\d+))?(?:[eE]([+-]?\d+))?$/)
            if (!match)
                return 0
            const digits = match[1] ? match[1].length : 0
            const exponent = match[2] ? Number(match[2]) : 0
            return Math.max(0, digits - exponent)
        }
        let magnitude = Math.abs(Number(number))
        if (!isFinite(magnitude))
            return 0
        let count = 0
        while (magnitude < 1) {
            magnitude *= 10
            count++
        }
        return count
    }
}

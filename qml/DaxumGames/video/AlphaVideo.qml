import QtQuick
import QtMultimedia

// A video with transparency although its format has no alpha channel: every frame
// stacks the colour picture (laid out on black) above its mask (black transparent,
// bright opaque). The upper half is shown, each pixel as opaque as the blue channel of
// the mask pixel below it. Without a width or height of its own the component takes
// the size of one half of the frame.
Item {
    id: alphaVideo

    implicitWidth: hidden.videoWidth
    implicitHeight: hidden.videoHeight

    property alias loops: mediaPlayer.loops
    property alias playbackRate: mediaPlayer.playbackRate
    property alias source: mediaPlayer.source
    property alias fillMode: videoOutput.fillMode
    property alias orientation: videoOutput.orientation
    readonly property alias bufferProgress: mediaPlayer.bufferProgress
    readonly property alias duration: mediaPlayer.duration
    readonly property alias error: mediaPlayer.error
    readonly property alias errorString: mediaPlayer.errorString
    readonly property alias hasAudio: mediaPlayer.hasAudio
    readonly property alias hasVideo: mediaPlayer.hasVideo
    readonly property alias metaData: mediaPlayer.metaData
    readonly property alias playbackState: mediaPlayer.playbackState
    readonly property alias position: mediaPlayer.position
    readonly property alias seekable: mediaPlayer.seekable
    property bool autoLoad: true
    property bool autoPlay: false
    property alias muted: audioOutput.muted
    property alias volume: audioOutput.volume
    readonly property int availability: 1
    readonly property int status: 1

    signal paused()
    signal playing()
    signal stopped()

    function play() {
        if (!outputSetup.ready) {
            outputSetup.playAsked = true
            return
        }
        mediaPlayer.play()
        mediaPlayer2.play()
    }

    function pause() {
        outputSetup.playAsked = false
        mediaPlayer.pause()
        mediaPlayer2.pause()
    }

    function stop() {
        outputSetup.playAsked = false
        mediaPlayer.stop()
        mediaPlayer2.stop()
    }

    // Moves only the seen player; the second one only reports the frame size.
    function seek(offset) {
        mediaPlayer.position = offset
    }

    Component.onCompleted: {
        if (autoPlay)
            play()
    }

    // The players start once the window has drawn a frame with the outputs in it. That
    // first frame sets up the outputs' graphics while the GUI thread waits (slow on a
    // loaded machine), and a player started meanwhile gives up its picture when the GUI
    // thread does not answer it within a second.
    QtObject {
        id: outputSetup

        readonly property QtObject window: videoOutput.Window.window
        // Frames begun in the window; the second begins after the first one's set-up.
        property int framesBegun: 0
        readonly property bool ready: !window || framesBegun >= 2
        property bool playAsked: false

        onWindowChanged: framesBegun = 0
        onReadyChanged: {
            if (ready && playAsked) {
                playAsked = false
                alphaVideo.play()
            }
        }
    }

    Connections {
        target: outputSetup.ready ? null : outputSetup.window
        function onAfterAnimating() {
            outputSetup.framesBegun += 1
            outputSetup.window.update()
        }
    }

    onWidthChanged: hidden.desiredWidth = width
    onHeightChanged: hidden.desiredHeight = height

    Item {
        id: hidden

        property int videoWidth: alphaVideo.width
        property int videoHeight: alphaVideo.height
        // A side the user never set is -1.
        property int desiredWidth: -1
        property int desiredHeight: -1

        // Sizes the sides the user left open from the whole frame's size.
        function autoSizeVideo() {
            const frame = scaledVideoOutput.sourceSize
            if (frame.width <= 0 || frame.height <= 0 || (desiredWidth !== -1 && desiredHeight !== -1))
                return
            if (desiredWidth === -1 && desiredHeight === -1) {
                videoWidth = frame.width
                videoHeight = frame.height / 2
            } else if (desiredHeight === -1) {
                videoHeight = Qt.binding(() => (scaledVideoOutput.sourceSize.height
                                                * (videoWidth / scaledVideoOutput.sourceSize.width)) / 2)
            } else {
                videoWidth = Qt.binding(() => scaledVideoOutput.sourceSize.width
                                        * ((videoHeight * 2) / scaledVideoOutput.sourceSize.height))
            }
        }
    }

    MediaPlayer {
        id: mediaPlayer
        objectName: "mediaPlayer"
        videoOutput: videoOutput
        audioOutput: AudioOutput {
            id: audioOutput
        }
    }

    // Drawn only through the shader; at its own size, as a scaled output loses quality.
    VideoOutput {
        id: videoOutput
        objectName: "videoOutput"
    }

    // A second player of the same file, only to learn the frame size.
    MediaPlayer {
        id: mediaPlayer2
        objectName: "mediaPlayer2"
        source: mediaPlayer.source
        videoOutput: scaledVideoOutput
    }

    // Computes the drawn size of the whole two-half frame.
    VideoOutput {
        id: scaledVideoOutput
        visible: false
        width: hidden.videoWidth
        height: hidden.videoHeight * 2
        fillMode: videoOutput.fillMode

        property real actualWidth: width
        property real actualHeight: height
        property size volatileSourceSize: {
            const resolution = mediaPlayer2.metaData.value(MediaMetaData.Resolution)
            return resolution ? resolution : Qt.size(sourceRect.width, sourceRect.height)
        }
        property size sourceSize: Qt.size(0, 0)

        onVolatileSourceSizeChanged: {
            if (volatileSourceSize.width > 0 && volatileSourceSize.height > 0)
                sourceSize = volatileSourceSize
        }
        onSourceSizeChanged: {
            hidden.autoSizeVideo()
            calculateActualVideoSize()
        }
        onFillModeChanged: calculateActualVideoSize()
        onWidthChanged: calculateActualVideoSize()
        onHeightChanged: calculateActualVideoSize()

        function calculateActualVideoSize() {
            if (fillMode === VideoOutput.Stretch) {
                actualWidth = width
                actualHeight = height
                return
            }
            if (sourceSize.width <= 0 || sourceSize.height <= 0)
                return
            const scaleW = sourceSize.width / width
            const scaleH = sourceSize.height / height
            // Fit is bounded by the tighter side, crop by the looser one.
            const fullHeight = fillMode === VideoOutput.PreserveAspectFit ? scaleW < scaleH : scaleW > scaleH
            if (fullHeight) {
                actualWidth = sourceSize.width / scaleH
                actualHeight = height
            } else {
                actualHeight = sourceSize.height / scaleW
                actualWidth = width
            }
        }
    }

    // The window onto the colour half of the frame.
    Item {
        id: cropItem
        clip: true
        width: hidden.videoWidth
        height: Math.min(hidden.videoHeight, scaledVideoOutput.actualHeight / 2)
        x: hidden.desiredWidth !== -1 ? (alphaVideo.width - width) / 2 : 0
        y: hidden.desiredHeight !== -1 ? (alphaVideo.height - height) / 2 : 0

        ShaderEffect {
            id: videoItem
            objectName: "videoItem"
            width: scaledVideoOutput.actualWidth
            height: scaledVideoOutput.actualHeight
            x: (cropItem.width - width) / 2
            y: (cropItem.height - height / 2) / 2

            property var videoSource: ShaderEffectSource {
                sourceItem: videoOutput
                hideSource: true
            }
            property real halfHeight: 0.5
            fragmentShader: "shaders/alphavideo.frag.qsb"
        }
    }
}

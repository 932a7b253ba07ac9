import QtQuick
import QtQuick.Particles
import Daxum

// A particle effect (fire, smoke, sparks) drawn by Qt Quick Particles from the emitter
// settings of the base type. Emission follows `running` and the particles switch of
// the window's `settings`, and ends after `duration` seconds when that is positive.
// With `positionType` Free the particles already emitted stay where they are while
// the target moves and turns; new ones leave in the direction the target faces.
ParticleBase {
    id: particle

    property Item target: parent
    // The lifespan the emit rate and the spin are computed from, in seconds.
    property real lifeSpanBug: particleLifespan > 0 ? particleLifespan : particleLifespanVariance
    property bool __initialized: false

    readonly property var _settings: typeof settings !== "undefined" ? settings : null
    readonly property bool _particlesEnabled: !_settings || _settings.particlesEnabled
    readonly property bool _keepsParticlesInPlace: positionType === ParticleBase.Free && target !== null
                                                   && target !== particle

    // Removes every living particle at once; the base type's stopLivingParticles() calls it.
    function stopEmitter() {
        mainEmitter.enabled = false
        newParticleSystem.restart()
        newParticleSystem.stop()
    }

    function _startEmitting() {
        mainEmitter.enabled = true
        newParticleSystem.restart()
        if (duration > 0)
            durationTimer.restart()
    }

    function _truncatedDegrees(y, x) {
        return Math.trunc(Math.atan2(y, x) * 180 / Math.PI)
    }

    Component.onCompleted: {
        if (autoStart && _particlesEnabled)
            _startEmitting()
        else
            mainEmitter.enabled = false
        __initialized = true
    }

    // Before completion the start with autoStart is left to the completion above.
    onRunningChanged: nowRunning => {
        if (!__initialized)
            return
        if (nowRunning && _particlesEnabled) {
            _startEmitting()
        } else {
            mainEmitter.enabled = false
            durationTimer.stop()
        }
    }

    ParticleSystem {
        id: newParticleSystem
        objectName: "newParticleSystem"
        // A running system repaints on every frame, even with no particle alive.
        running: mainEmitter.enabled || !empty
    }

    ImageParticle {
        system: newParticleSystem
        source: particle.textureFileName
        autoRotation: false
        rotation: particle.rotationStart
        rotationVariation: particle.rotationStartVariance
        rotationVelocity: (particle.rotationStart - particle.rotationEnd) * particle.lifeSpanBug
        color: particle.startColor
        alpha: particle.startColorAlpha
        redVariation: particle.startColorVariance.r
        greenVariation: particle.startColorVariance.g
        blueVariation: particle.startColorVariance.b
        alphaVariation: particle.startColorVarianceAlpha
        entryEffect: ImageParticle.Fade
    }

    Gravity {
        objectName: "gravity"
        system: newParticleSystem
        enabled: particle.emitterType === ParticleBase.Gravity && (particle.gravity.x !== 0 || particle.gravity.y !== 0)
        magnitude: Math.sqrt(particle.gravity.x * particle.gravity.x + particle.gravity.y * particle.gravity.y)
        angle: particle._truncatedDegrees(-particle.gravity.y, particle.gravity.x)
    }

    Emitter {
        id: mainEmitter
        objectName: "mainEmitter"
        system: newParticleSystem
        enabled: false
        x: -particle.sourcePositionVariance.x
        y: -particle.sourcePositionVariance.y
        width: 2 * particle.sourcePositionVariance.x
        height: 2 * particle.sourcePositionVariance.y
        emitRate: particle.maxParticles / (particle.lifeSpanBug > 0 ? particle.lifeSpanBug : 1)
        lifeSpan: particle.particleLifespan * 1000
        lifeSpanVariation: particle.particleLifespanVariance === 0 ? 77 : particle.particleLifespanVariance * 1000
        maximumEmitted: particle.maxParticles
        size: particle.startParticleSize
        sizeVariation: particle.startParticleSizeVariance
        endSize: particle.finishParticleSize
        velocityFromMovement: 1
        velocity: AngleDirection {
            magnitude: particle.speed
            magnitudeVariation: particle.speedVariance
            angleVariation: particle.angleVariance
            angle: !particle.__initialized ? 0
                   : particle._keepsParticlesInPlace ? particle.angle + particle.target.rotation : particle.angle
        }
        acceleration: AngleDirection {
            magnitude: Math.sqrt(particle.radialAcceleration * particle.radialAcceleration
                                 + particle.tangentialAcceleration * particle.tangentialAcceleration)
            magnitudeVariation: Math.sqrt(particle.radialAccelVariance * particle.radialAccelVariance
                                          + particle.tangentialAccelVariance * particle.tangentialAccelVariance)
            angle: particle._truncatedDegrees(-particle.tangentialAcceleration, particle.radialAcceleration)
            angleVariation: particle._truncatedDegrees(-particle.tangentialAccelVariance, particle.radialAccelVariance)
        }
    }

    Timer {
        id: durationTimer
        objectName: "durationTimer"
        interval: particle.duration * 1000
        onTriggered: particle.stop()
    }

    Connections {
        target: particle._settings
        ignoreUnknownSignals: true
        function onParticlesEnabledChanged() {
            const enabled = particle._settings.particlesEnabled
            console.debug("Particle: particle changed to", enabled)
            if (enabled && particle.running)
                particle._startEmitting()
            else if (!enabled)
                mainEmitter.enabled = false
        }
    }

    Connections {
        target: particle._keepsParticlesInPlace ? particle.target : null
        function onXChanged() { newParticleSystem.x = -particle.target.x }
        function onYChanged() { newParticleSystem.y = -particle.target.y }
        function onRotationChanged() { particle.rotation = -particle.target.rotation }
    }
}

import QtQuick
import QtQuick.Particles
import QtTest
import Daxum 4.0

// The particle effect on a real particle system: the emission's duration, its rate,
// stopping with and without the living particles, the particles switch of the
// settings, and the particles left in place while the entity moves.
TestCase {
    id: testCase
    name: "GameParticle"

    Component {
        id: game
        Item {
            id: root
            property bool particlesEnabled: true
            property bool effectAutoStart: false
            property alias settings: settings
            property alias entity: entity
            property alias effect: effect
            readonly property ParticleSystem system: testCase.findChild(effect, "newParticleSystem")
            readonly property Emitter emitter: testCase.findChild(effect, "mainEmitter")
            QtObject {
                id: settings
                property bool particlesEnabled: root.particlesEnabled
            }
            Item {
                id: entity
                GameParticle {
                    id: effect
                    maxParticles: 40
                    particleLifespan: 2
                    speed: 20
                    startParticleSize: 4
                    autoStart: root.effectAutoStart
                }
            }
        }
    }

    function test_durationStopsTheEmission() {
        const started = createTemporaryObject(game, testCase)
        started.effect.duration = 2
        const timer = findChild(started.effect, "durationTimer")
        started.effect.start()
        verify(started.emitter.enabled)
        compare(timer.interval, 2000)
        verify(timer.running)
        tryCompare(started.effect, "running", false, 10000)
        verify(!started.emitter.enabled)
    }

    function test_emission_data() {
        return [
            { tag: "lifespan from its variance", lifespan: 0, variance: 2, rate: 20, lifeSpanVariation: 2000 },
            { tag: "lifespan given", lifespan: 4, variance: 2, rate: 10, lifeSpanVariation: 2000 },
            { tag: "no lifespan", lifespan: 0, variance: 0, rate: 40, lifeSpanVariation: 77 },
            { tag: "lifespan without variance", lifespan: 1, variance: 0, rate: 40, lifeSpanVariation: 77 }
        ]
    }

    function test_emission(data) {
        const started = createTemporaryObject(game, testCase)
        started.effect.particleLifespan = data.lifespan
        started.effect.particleLifespanVariance = data.variance
        compare(started.emitter.emitRate, data.rate)
        compare(started.emitter.lifeSpan, data.lifespan * 1000)
        compare(started.emitter.lifeSpanVariation, data.lifeSpanVariation)
    }

    function test_stopping_data() {
        return [
            { tag: "stop lets the particles live", stop: effect => effect.stop(), emptyAtOnce: false },
            { tag: "stopLivingParticles clears them", stop: effect => effect.stopLivingParticles(), emptyAtOnce: true }
        ]
    }

    function test_stopping(data) {
        const started = createTemporaryObject(game, testCase)
        started.effect.start()
        tryCompare(started.system, "empty", false)
        data.stop(started.effect)
        compare(started.effect.running, false)
        verify(!started.emitter.enabled)
        compare(started.system.empty, data.emptyAtOnce)
        // Once the last particle is gone the system rests, until the next start.
        tryCompare(started.system, "running", false)
        started.effect.start()
        tryCompare(started.system, "empty", false)
    }

    function test_particlesSwitchedOff() {
        const switchedOff = createTemporaryObject(game, testCase, { particlesEnabled: false })
        const switchedOn = createTemporaryObject(game, testCase)
        switchedOff.effect.start()
        switchedOn.effect.start()
        compare(switchedOff.effect.running, true)
        tryCompare(switchedOn.system, "empty", false)
        compare(switchedOff.system.empty, true)
        verify(!switchedOff.emitter.enabled)
        switchedOff.particlesEnabled = true
        tryCompare(switchedOff.system, "empty", false)
    }

    function test_autoStartObeysTheSwitch_data() {
        return [
            { tag: "particles on", particlesEnabled: true },
            { tag: "particles off", particlesEnabled: false }
        ]
    }

    function test_autoStartObeysTheSwitch(data) {
        const started = createTemporaryObject(game, testCase,
                                              { particlesEnabled: data.particlesEnabled, effectAutoStart: true })
        verify(started.effect.running)
        compare(started.emitter.enabled, data.particlesEnabled)
        // Without emission and without particles the system rests.
        compare(started.system.running, data.particlesEnabled)
    }

    function test_particlesStayWhileTheEntityMoves_data() {
        return [
            { tag: "free", positionType: 0, systemX: -30, systemY: -40, rotation: -90, angle: 135 },
            { tag: "relative", positionType: 1, systemX: 0, systemY: 0, rotation: 0, angle: 45 }
        ]
    }

    function test_particlesStayWhileTheEntityMoves(data) {
        const started = createTemporaryObject(game, testCase)
        started.effect.positionType = data.positionType
        started.effect.angle = 45
        started.entity.x = 30
        started.entity.y = 40
        started.entity.rotation = 90
        compare(started.system.x, data.systemX)
        compare(started.system.y, data.systemY)
        compare(started.effect.rotation, data.rotation)
        compare(started.emitter.velocity.angle, data.angle)
    }
}

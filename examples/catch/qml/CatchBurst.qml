import QtQuick
import QtQuick.Particles

// Sparks that burst out where a crate is caught. The system runs only while a burst
// lives: a running particle system repaints on every frame, even with no particle alive.
ParticleSystem {
    id: system

    running: false
    onEmptyChanged: {
        if (empty)
            running = false
    }

    function burstAt(x, y) {
        running = true
        emitter.burst(24, x, y)
    }

    ImageParticle {
        system: system
        source: "../assets/spark.png"
        color: "#ffd54a"
        colorVariation: 0.3
        entryEffect: ImageParticle.Fade
    }

    Emitter {
        id: emitter

        system: system
        anchors.fill: parent
        enabled: false
        lifeSpan: 600
        lifeSpanVariation: 200
        size: 10
        sizeVariation: 4
        velocity: AngleDirection {
            angle: 270
            angleVariation: 70
            magnitude: 90
            magnitudeVariation: 40
        }
        acceleration: PointDirection {
            y: 200
        }
    }
}

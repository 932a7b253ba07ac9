import QtQuick
import QtQuick.Particles

// Sparks that burst out where a crate is caught.
ParticleSystem {
    id: system

    function burstAt(x, y) {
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

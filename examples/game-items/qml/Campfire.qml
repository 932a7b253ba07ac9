import QtQuick
import Daxum

// Sparks that rise from a fire on the ground and fall back.
GameParticle {
    textureFileName: Qt.resolvedUrl("../assets/spark.png")
    maxParticles: 60
    particleLifespan: 1.2
    particleLifespanVariance: 0.4
    speed: 70
    speedVariance: 20
    // Up: angles turn clockwise from the right, as on the screen.
    angle: 270
    angleVariance: 20
    // The effect's gravity points up for positive y, as in particle editors: this pulls down.
    gravity: Qt.point(0, -60)
    sourcePositionVariance: Qt.point(10, 2)
    startColor: "#ffb300"
    startColorAlpha: 1
    startParticleSize: 8
    startParticleSizeVariance: 3
    finishParticleSize: 2
    duration: 0
    autoStart: true
    // The fire stands in the level, which the camera moves: its sparks move with the level
    // (free particles would stay where they are on the screen).
    positionType: ParticleBase.Relative
}

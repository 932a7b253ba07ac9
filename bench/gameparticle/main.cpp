// A GameParticle emitting 2,000 particles per second (life 1 s, 8 px, from a 200 px
// square at 100 px/s in every direction) in a window, against a plain Qt Quick particle
// system of the same rate, life, size, area and speed (ParticleSystem, Emitter and
// ImageParticle), in the same run and engine: time per rendered frame (swap interval 0)
// once the particles alive have reached their steady number; medians of rounds that
// alternate the two. Aim: 1.2x at most. The note gives the share of the window each
// lit. Run it in a real window (Xvfb with OpenGL).
//
//   bench_gameparticle [rounds, default 3]
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
// Longer than a particle's life: by then as many die as are born.
constexpr int FillMs = 1500;
constexpr int Width = 640;
constexpr int Height = 480;

// Both effects sit in the middle of the window; the emitter's area is 200 px square.
const char* const EffectPlace = "x: 320; y: 240\n";

QByteArray gameDocument(const QUrl& texture)
{
    return "import QtQuick\nimport Daxum\nItem {\nGameParticle {\n" + QByteArray(EffectPlace)
        + "textureFileName: \"" + texture.toEncoded() + "\"\n"
          "maxParticles: 2000; particleLifespan: 1; particleLifespanVariance: 0.2\n"
          "startParticleSize: 8; finishParticleSize: 8\n"
          "speed: 100; angleVariance: 180; sourcePositionVariance: Qt.point(100, 100)\n"
          "startColor: \"white\"; autoStart: true\n} }";
}

// The same effect as GameParticle lays it out: system, painter and emitter in one item.
QByteArray plainDocument(const QUrl& texture)
{
    return "import QtQuick\nimport QtQuick.Particles\nItem {\nItem {\n" + QByteArray(EffectPlace)
        + "ParticleSystem { id: system }\n"
          "ImageParticle { system: system; source: \"" + texture.toEncoded() + "\" }\n"
          "Emitter { system: system; x: -100; y: -100; width: 200; height: 200\n"
          "emitRate: 2000; lifeSpan: 1000; lifeSpanVariation: 200; maximumEmitted: 2000; size: 8\n"
          "velocity: AngleDirection { magnitude: 100; angleVariation: 180 } }\n} }";
}

// A white disc on transparent ground, the particles' picture.
QUrl writeTexture(const QTemporaryDir& folder)
{
    QImage disc(16, 16, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc.rect());
    painter.end();
    const QString path = folder.filePath(QStringLiteral("particle.png"));
    disc.save(path);
    return QUrl::fromLocalFile(path);
}

double litShare(const QImage& frame)
{
    qint64 lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            lit += qRed(frame.pixel(x, y)) > 0;
    }
    return double(lit) / (qint64(frame.width()) * frame.height());
}

struct Frames
{
    std::vector<double> milliseconds;
    double litShare = 0;
};

// Shows the document on black, lets its particles fill the window and measures frames.
void measure(QQmlEngine& engine, const QByteArray& document, Frames* frames)
{
    QQuickWindow window;
    window.resize(Width, Height);
    window.setColor(Qt::black);
    QQmlComponent component(&engine);
    component.setData(document, QUrl());
    const std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        qWarning() << component.errors();
        frames->milliseconds.push_back(0);
        return;
    }
    root->setParentItem(window.contentItem());
    window.show();
    // The particle system keeps the window rendering meanwhile.
    bench::waitUntil([] { return false; }, FillMs);
    frames->milliseconds.push_back(bench::millisecondsPerFrame(window, WarmUpFrames, MeasuredFrames, 120000));
    frames->litShare = litShare(window.grabWindow());
    root->setParentItem(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    bench::renderUnthrottled();
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QUrl texture = writeTexture(folder);

    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);
    Frames game;
    Frames plain;
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    for (int round = 0; round < rounds; ++round) {
        measure(engine, gameDocument(texture), &game);
        measure(engine, plainDocument(texture), &plain);
    }
    bench::printRatioRow(QStringLiteral("GameParticle at 2,000 particles/s vs ParticleSystem, ms per frame"),
                         bench::median(game.milliseconds), bench::median(plain.milliseconds), 3, 1.2,
                         QStringLiteral("window lit %1% / %2%")
                             .arg(100 * game.litShare, 0, 'f', 1).arg(100 * plain.litShare, 0, 'f', 1));
    return 0;
}

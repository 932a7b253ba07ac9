// 500 sprites cut from one sheet (the tests' colour sheet), all animating in one
// window, against 500 Qt Quick AnimatedSprites of the same sheet: time per rendered
// frame (swap interval 0) and its ratio (GameSprites aim at 1.5x at most). Two rows: texture-atlas sprites, with the
// textures and atlas records they made, and GameSprites (each in a sequence of its
// own) of the SDK's QML module. Run it in a real window (Xvfb with OpenGL); these
// sprites never batch.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"
#include "spriteatlas.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Sprites = 500;
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;

enum class SpriteKind { Atlas, Game, Animated };

QByteArray document(const QString& folder, SpriteKind kind)
{
    const QByteArray place = "x: (index % 25) * 32; y: Math.floor(index / 25) * 32; width: 24; height: 24\n";
    const QByteArray image = "\"" + QUrl::fromLocalFile(folder + "/sheet.png").toEncoded() + "\"";
    const QByteArray frames = "frameWidth: 16; frameHeight: 16; frameCount: 4; frameRate: 10";
    QByteArray sprite;
    switch (kind) {
    case SpriteKind::Atlas:
        sprite = "TexturePackerSpriteInternal { " + place + "source: \""
            + QUrl::fromLocalFile(folder + "/sheet.json").toEncoded()
            + "\"; frameNames: [\"f0\", \"f1\", \"f2\", \"f3\"]; frameRate: 10 }";
        break;
    case SpriteKind::Game:
        sprite = "GameSpriteSequence { " + place + "GameSprite { source: " + image + "; " + frames + " } }";
        break;
    case SpriteKind::Animated:
        sprite = "AnimatedSprite { " + place + "source: " + image + "; " + frames + "; running: true }";
        break;
    }
    // The SDK's module is there only in an engine the application object prepared.
    const QByteArray module = kind == SpriteKind::Game ? "import Daxum\n" : "import BenchSprites\n";
    return "import QtQuick\n" + module + "Item {\nRepeater {\nmodel: " + QByteArray::number(Sprites) + "\n"
        + sprite + "\n}\n}";
}

// Milliseconds per swapped frame over MeasuredFrames after WarmUpFrames; whether
// the first sprite showed on screen.
double timePerFrame(QQmlEngine& engine, const QString& folder, SpriteKind kind, bool* drawn)
{
    QQuickWindow window;
    window.resize(800, 640);
    QQmlComponent component(&engine);
    component.setData(document(folder, kind), QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        qWarning() << component.errors();
        return 0;
    }
    root->setParentItem(window.contentItem());
    // AnimatedSprites repaint only when their frame changes: every frame is
    // asked for, so that both kinds render as often as the window can.
    const double result = bench::millisecondsPerFrame(window, WarmUpFrames, MeasuredFrames, 120000);
    *drawn = QColor(window.grabWindow().pixel(12, 12)) != QColor(Qt::white);
    root->setParentItem(nullptr);
    return result;
}

QString drawnNote(bool drawn, bool baselineDrawn)
{
    return QStringLiteral("drawn %1 / %2").arg(drawn ? "yes" : "no", baselineDrawn ? "yes" : "no");
}

} // namespace

int main(int argc, char** argv)
{
    bench::renderUnthrottled();
    QGuiApplication application(argc, argv);
    qmlRegisterType<TexturePackerSpriteInternal>("BenchSprites", 1, 0, "TexturePackerSpriteInternal");
    QTemporaryDir folder;
    SpriteAtlas::write(folder.path());

    // The bare engine first: the SDK's application object changes how every window
    // of the process is driven.
    bool atlasDrawn = false;
    bool plainDrawn = false;
    {
        QQmlEngine engine;
        const double atlas = timePerFrame(engine, folder.path(), SpriteKind::Atlas, &atlasDrawn);
        const double plain = timePerFrame(engine, folder.path(), SpriteKind::Animated, &plainDrawn);
        bench::printRatioRow(QStringLiteral("%1 atlas sprites of one sheet, ms per frame").arg(Sprites), atlas, plain, 3,
            0, drawnNote(atlasDrawn, plainDrawn) + QStringLiteral(", textures %1, atlases read %2")
                   .arg(TestSprite::s_textures.size()).arg(TestSprite::s_fileInfo.size()));
    }

    // GameSprites and their baseline in the same engine, prepared as a game's.
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);
    bool gameDrawn = false;
    const double game = timePerFrame(engine, folder.path(), SpriteKind::Game, &gameDrawn);
    const double plain = timePerFrame(engine, folder.path(), SpriteKind::Animated, &plainDrawn);
    bench::printRatioRow(QStringLiteral("%1 GameSprites of one sheet, ms per frame").arg(Sprites), game, plain, 3, 1.5,
                         drawnNote(gameDrawn, plainDrawn));
    return 0;
}

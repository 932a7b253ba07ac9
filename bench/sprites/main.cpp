// 500 sprites cut from one sheet (the tests' colour sheet), once as texture-atlas
// sprites and once as Qt Quick AnimatedSprites of the same sheet, all animating in
// one window: time per rendered frame (swap interval 0) and its ratio to the
// AnimatedSprites, with the textures and atlas records the atlas sprites made.
// Run it in a real window (Xvfb with OpenGL); these sprites never batch.
#include "benchsupport.h"
#include "frametime.h"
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

QByteArray document(const QString& folder, bool atlasSprites)
{
    const QByteArray place = "x: (index % 25) * 32; y: Math.floor(index / 25) * 32; width: 24; height: 24\n";
    const QByteArray sprite = atlasSprites
        ? "TexturePackerSpriteInternal { " + place + "source: \""
            + QUrl::fromLocalFile(folder + "/sheet.json").toEncoded()
            + "\"; frameNames: [\"f0\", \"f1\", \"f2\", \"f3\"]; frameRate: 10 }"
        : "AnimatedSprite { " + place + "source: \"" + QUrl::fromLocalFile(folder + "/sheet.png").toEncoded()
            + "\"; frameWidth: 16; frameHeight: 16; frameCount: 4; frameRate: 10; running: true }";
    return "import QtQuick\nimport BenchSprites\nItem {\nRepeater {\nmodel: " + QByteArray::number(Sprites)
        + "\n" + sprite + "\n}\n}";
}

// Milliseconds per swapped frame over MeasuredFrames after WarmUpFrames; whether
// the first sprite showed on screen.
double timePerFrame(const QString& folder, bool atlasSprites, bool* drawn)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(800, 640);
    QQmlComponent component(&engine);
    component.setData(document(folder, atlasSprites), QUrl());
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
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    bench::renderUnthrottled();
    QGuiApplication application(argc, argv);
    qmlRegisterType<TexturePackerSpriteInternal>("BenchSprites", 1, 0, "TexturePackerSpriteInternal");
    QTemporaryDir folder;
    SpriteAtlas::write(folder.path());

    bool atlasDrawn = false;
    bool plainDrawn = false;
    const double atlas = timePerFrame(folder.path(), true, &atlasDrawn);
    const double plain = timePerFrame(folder.path(), false, &plainDrawn);
    bench::printRow(QStringLiteral("%1 atlas sprites of one sheet, ms per frame").arg(Sprites),
        QString::number(atlas, 'f', 3), QString::number(plain, 'f', 3),
        QStringLiteral("%1x (textures %2, atlases read %3, drawn %4 / %5)").arg(atlas / plain, 0, 'f', 2)
            .arg(TestSprite::s_textures.size()).arg(TestSprite::s_fileInfo.size())
            .arg(atlasDrawn ? "yes" : "no", plainDrawn ? "yes" : "no"));
    return 0;
}

/*
 * Renders sprites of the colour sheet in a shown OpenGL window and checks pixels read back from
 * grabbed frames. initTestCase writes the sheet once into a temporary folder and opens a white 120
 * × 80 window; each test places sprites on its content item through place and moves their clock
 * with after. The texture cache is shared by all sprites, so cleanup clears it after every test
 * and renders one more frame.
 */
#include "spriteatlas.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Compares only red, green and blue within a tolerance, since filtering and blending can shift a
// channel by a step or two; alpha is ignored.
bool sameColour(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

// The sprite's node, material and shaders in a real window with OpenGL: what
// reaches the screen, read back pixel by pixel.
class TestTexturePackerSpriteRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void framesShowTheirColours();
    void interpolationBlendsTwoFrames();
    void rotatedFrameIsTurnedBack();
    void scaledFrameShowsNoNeighbour();
    void spritesOfOneImageShareOneTexture();
    void clearCacheDropsTheNode();
    void windowRoundTripRestartsAtFrameZero();
    void atlasWithoutSizeDrawsNothing();

private:
    // A 32 × 32 sprite of the colour sheet at (x, 0), paused on its first frame.
    std::unique_ptr<TestSprite> place(int x, const QStringList& frames = { "f0", "f1", "f2", "f3" });
    // Each call grabs a whole new frame, so pending changes to sprites are rendered before the
    // pixel is read.
    QColor colourAt(int x, int y) const { return QColor(m_window->grabWindow().pixel(x, y)); }

    QTemporaryDir m_folder;
    QUrl m_sheet;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestTexturePackerSpriteRendering::initTestCase()
{
    // Must precede creating the window, since the graphics API is chosen before the first scene
    // graph starts.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    m_sheet = SpriteAtlas::write(m_folder.path() + QStringLiteral("/sheet"));
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::white);
    m_window->resize(120, 80);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTexturePackerSpriteRendering::cleanup()
{
    // A temporary sprite suffices because the cache it clears is shared, so no texture carries
    // over to the next test.
    TestSprite().clearCache();
    m_window->grabWindow();
}

std::unique_ptr<TestSprite> TestTexturePackerSpriteRendering::place(int x, const QStringList& frames)
{
    auto sprite = std::make_unique<TestSprite>(m_window->contentItem());
    sprite->setX(x);
    sprite->setSize(QSizeF(32, 32));
    sprite->setSource(m_sheet);
    sprite->setFrameNames(frames);
    // Paused so each test picks the frame itself; at 32 × 32 each 16-pixel frame shows at twice
    // its size.
    sprite->pause();
    return sprite;
}

void TestTexturePackerSpriteRendering::framesShowTheirColours()
{
    const auto sprite = place(0);
    for (int frame = 0; frame < SpriteAtlas::frameColours.size(); ++frame) {
        sprite->setCurrentFrame(frame);
        // (16, 16) is the sprite's centre; frames 0 to 3 must show red, green, blue and yellow in
        // turn.
        const QColor colour = colourAt(16, 16);
        QVERIFY2(sameColour(colour, SpriteAtlas::frameColours.at(frame)), qPrintable(colour.name()));
    }
    // x = 60 lies right of the 32-pixel sprite, so the background there stays white.
    QCOMPARE(colourAt(60, 16), QColor(Qt::white));
}

void TestTexturePackerSpriteRendering::interpolationBlendsTwoFrames()
{
    const auto sprite = place(0, { "f0", "f1" });
    sprite->setInterpolate(true);
    sprite->setFrameRate(10);
    sprite->resume();
    // The first grab builds the node and starts the animation at frame 0 before the clock moves.
    colourAt(16, 16);
    sprite->after(50);
    const QColor colour = colourAt(16, 16);
    // At 10 frames per second a frame lasts 100 ms; 50 ms in, interpolation mixes red and green
    // half and half, about (128, 128, 0).
    QVERIFY2(sameColour(colour, QColor(128, 128, 0), 3), qPrintable(colour.name()));
}

void TestTexturePackerSpriteRendering::rotatedFrameIsTurnedBack()
{
    // A 16 × 32 frame stored turned a quarter turn clockwise over the red and
    // the green frame: its top lies on the right (green), its bottom on the left.
    QJsonObject sheet = SpriteAtlas::colourSheet();
    const QJsonObject turned { { "frame", QJsonObject { { "x", 0 }, { "y", 0 }, { "w", 16 }, { "h", 32 } } },
        { "rotated", true }, { "spriteSourceSize", QJsonObject { { "x", 0 }, { "y", 0 }, { "w", 16 }, { "h", 32 } } },
        { "sourceSize", QJsonObject { { "w", 16 }, { "h", 32 } } } };
    sheet.insert(QStringLiteral("frames"), QJsonObject { { "turned", turned } });
    // The first source lacks a frame named "turned", so its warning is expected before the sheet
    // that has it replaces the source.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no information for the frame \"turned\""));
    const auto sprite = place(0, { "turned" });
    sprite->setSource(SpriteAtlas::write(m_folder.path() + QStringLiteral("/turned"), sheet));
    // At 32 × 64 the 16 × 32 frame is shown at double size: its top half must be green and its
    // bottom half red.
    sprite->setSize(QSizeF(32, 64));
    QVERIFY(sameColour(colourAt(16, 16), Qt::green));
    QVERIFY(sameColour(colourAt(16, 48), Qt::red));
}

void TestTexturePackerSpriteRendering::scaledFrameShowsNoNeighbour()
{
    // The green frame lies between the red and the blue one; filtered at four
    // times its size, its edges keep its own colour.
    const auto sprite = place(0, { "f1" });
    sprite->setSize(QSizeF(64, 64));
    // The check depends on linear filtering, the case where sampling near an edge could reach the
    // neighbouring frames.
    QVERIFY(sprite->smooth());
    // Columns 0 and 63 are the outermost ones, where filtering would pick up red on the left and
    // blue on the right.
    for (const int x : { 0, 63 }) {
        const QColor colour = colourAt(x, 32);
        QVERIFY2(sameColour(colour, Qt::green), qPrintable(QStringLiteral("%1 at x %2").arg(colour.name()).arg(x)));
    }
}

void TestTexturePackerSpriteRendering::spritesOfOneImageShareOneTexture()
{
    const auto red = place(0);
    const auto blue = place(40);
    // The first frame after the node is built starts the animation over.
    QVERIFY(sameColour(colourAt(56, 16), Qt::red));
    // Moving only the right sprite to frame 2 shows that each sprite keeps its own frame while
    // both sample one texture.
    blue->setCurrentFrame(2);
    QVERIFY(sameColour(colourAt(16, 16), Qt::red));
    QVERIFY(sameColour(colourAt(56, 16), Qt::blue));
    QVERIFY(red->spriteMaterial()->texture);
    QCOMPARE(red->spriteMaterial()->texture, blue->spriteMaterial()->texture);
    QCOMPARE(TestSprite::s_textures.size(), 1);
    // Equal materials: the renderer draws both in one batch.
    QCOMPARE(red->spriteMaterial()->compare(blue->spriteMaterial()), 0);

    // Filtering belongs to the shared texture, so switching smooth on one sprite changes how the
    // other one is sampled too.
    red->setSmooth(false);
    QCOMPARE(blue->spriteMaterial()->texture->filtering(), QSGTexture::Nearest);
    red->setSmooth(true);
    QCOMPARE(blue->spriteMaterial()->texture->filtering(), QSGTexture::Linear);
}

void TestTexturePackerSpriteRendering::clearCacheDropsTheNode()
{
    const auto sprite = place(0);
    QVERIFY(sameColour(colourAt(16, 16), Qt::red));
    QVERIFY(sprite->spriteNode());

    sprite->clearCache();
    QCOMPARE(colourAt(16, 16), QColor(Qt::white));
    QVERIFY(!sprite->spriteNode());
    // Clearing through one sprite empties the texture cache shared by all of them.
    QVERIFY(TestSprite::s_textures.isEmpty());

    // The cache is empty: no node can be built again.
    QTest::ignoreMessage(QtWarningMsg, "Warning: TexturePackerSpriteInternal could not create its render node.");
    // Changing the frame asks for a new node, which cannot be built with the cache empty, so the
    // window stays white.
    sprite->setCurrentFrame(1);
    QCOMPARE(colourAt(16, 16), QColor(Qt::white));
}

void TestTexturePackerSpriteRendering::windowRoundTripRestartsAtFrameZero()
{
    const auto sprite = place(0);
    sprite->resume();
    QVERIFY(sameColour(colourAt(16, 16), Qt::red));
    sprite->after(2500);
    // 2500 ms on the running clock move the sprite to frame 2, shown in blue.
    QCOMPARE(sprite->getCurrentFrame(), 2);
    QVERIFY(sameColour(colourAt(16, 16), Qt::blue));

    // Taking the sprite out of the window removes its drawing; putting it back builds a new node,
    // which restarts the animation at frame 0.
    sprite->setParentItem(nullptr);
    QCOMPARE(colourAt(16, 16), QColor(Qt::white));
    sprite->setParentItem(m_window->contentItem());
    QVERIFY(sameColour(colourAt(16, 16), Qt::red));
    QCOMPARE(sprite->getCurrentFrame(), 0);
}

void TestTexturePackerSpriteRendering::atlasWithoutSizeDrawsNothing()
{
    QJsonObject sheet = SpriteAtlas::colourSheet();
    QJsonObject meta = sheet.value(QStringLiteral("meta")).toObject();
    // A zero atlas size in meta: the node is still built but draws nothing.
    meta.insert(QStringLiteral("size"), QJsonObject { { "w", 0 }, { "h", 0 } });
    sheet.insert(QStringLiteral("meta"), meta);
    const auto sprite = place(0);
    sprite->setSource(SpriteAtlas::write(m_folder.path() + QStringLiteral("/nosize"), sheet));
    QCOMPARE(colourAt(16, 16), QColor(Qt::white));
    QVERIFY(sprite->spriteNode());
}

QTEST_MAIN(TestTexturePackerSpriteRendering)
#include "tst_texturepackerspriterendering.moc"

/*
 * Tests reading TexturePacker atlases and drawing their frames without a window.
 * TexturePackerAtlas turns an atlas JSON's meta and frames into AtlasInfo and FrameInfo, and takes
 * a texture scale from a +hd or +hd2 folder. SpriteGeometry turns frames into texture rectangles,
 * corner texture coordinates and trimmed quads. TexturePackerSpriteInternal, used through
 * TestSprite, loads a source into the static cache s_fileInfo keyed by URL and builds its vertices
 * from that cache. Atlases are written by SpriteAtlas::write into a temporary folder, and init
 * empties the cache before every case.
 */
#include "spriteatlas.h"
#include "engine/spritegeometry.h"
#include "engine/texturepackeratlas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// The atlas format, the sprite's frame, corner and texture-corner arithmetic and
// its item logic, without a window.
class TestTexturePackerSprite : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void scaleFromFolder_data();
    void scaleFromFolder();
    void atlasValuesOfWrongTypeReadAsDefaults();
    void imageMayNotLeaveTheAtlasFolder();
    void frameInTexture();
    void atlasWithoutSizeHasNoTextureCoordinates();
    void cornerTextureCoordsTurnForRotatedFrames();
    void trimmedFrameKeepsItsPlace();
    void missingFrameHasNoQuad();

    void atlasIsReadOncePerUrl();
    void relativeSourceLiesBesideItsDocument();
    void unreadableAtlasesWarn_data();
    void unreadableAtlasesWarn();
    void missingFramesWarnOnlyWithAnAtlas();
    void equalFrameNamesEmitNothing();
    void currentFrameIsWritableOnlyWhilePaused();
    void preserveAspectFitPaintsTheFittedSize();
    void withoutAtlasScaledSizesChangeNothing();
    void scaledSizesConvertByTextureScale();
    void interpolationBlendsIntoTheNextFrame_data();
    void interpolationBlendsIntoTheNextFrame();
    void atlasWithoutSizeDrawsNothing();
    void shortenedFrameListIsNotReadOutside();

private:
    // Shared by all cases; most cases write into their own subfolder, so neither files nor cache
    // keys collide.
    QTemporaryDir m_folder;
};

void TestTexturePackerSprite::init()
{
    // Every case starts with empty caches.
    TestSprite().clearCache();
}

void TestTexturePackerSprite::scaleFromFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<float>("scale");
    // The scale comes from the folder name: +hd halves it and +hd2 quarters it, in any letter
    // case, and only when the plus follows a slash.
    QTest::newRow("+HD") << "/game/+HD" << 0.5f;
    QTest::newRow("+hd2") << "/game/+hd2" << 0.25f;
    QTest::newRow("+Hd2 in any case") << "/game/+Hd2" << 0.25f;
    QTest::newRow("x+hd has no slash before the plus") << "/game/x+hd" << 1.0f;
    QTest::newRow("plain") << "/game/sprites" << 1.0f;
}

void TestTexturePackerSprite::scaleFromFolder()
{
    QFETCH(QString, folder);
    QFETCH(float, scale);
    QCOMPARE(TexturePackerAtlas::scaleForDirectory(folder), scale);

    TestSprite sprite;
    // The sprite derives the same scale from the folder its atlas is written into.
    sprite.setSource(SpriteAtlas::write(m_folder.path() + folder));
    QCOMPARE(sprite.getTextureScale(), scale);
}

void TestTexturePackerSprite::atlasValuesOfWrongTypeReadAsDefaults()
{
    const QJsonObject document = QJsonDocument::fromJson(R"({
        "meta": {"app": 5, "image": "a.png", "size": {"w": 512.5, "h": "256"}},
        "frames": {"walk": {"frame": {"x": 1.5, "y": 2, "w": 3, "h": 4}, "rotated": "yes",
                            "trimmed": true, "sourceSize": {"w": 8, "h": 9}}}
    })").object();
    const std::optional<AtlasInfo> atlas = TexturePackerAtlas::readMeta(document, QStringLiteral("/game"));
    QVERIFY(atlas);
    // A non-string app and a missing version read as these fixed texts rather than failing the
    // read.
    QCOMPARE(atlas->app, QStringLiteral("invalid app"));
    QCOMPARE(atlas->version, QStringLiteral("invalid version"));
    QCOMPARE(atlas->image, QStringLiteral("/game/a.png"));
    // A width of 512.5 isn't an integer and the height is a string, so the size reads as 0 × 0;
    // with no scale given, the scale stays 1.
    QCOMPARE(atlas->size, QSize(0, 0));
    QCOMPARE(atlas->scale, 1.0f);

    const QHash<QString, FrameInfo> frames = TexturePackerAtlas::readFrames(document);
    QCOMPARE(frames.size(), 1);
    const FrameInfo walk = frames.value(QStringLiteral("walk"));
    // An x of 1.5 isn't an integer and reads as 0, while the integer values pass through.
    QCOMPARE(walk.frame, QRect(0, 2, 3, 4));
    // "yes" isn't a boolean, so rotated reads as false, and the missing spriteSourceSize reads as
    // an empty rect.
    QCOMPARE(walk.rotated, false);
    QCOMPARE(walk.trimmed, true);
    QCOMPARE(walk.spriteSourceSize, QRect(0, 0, 0, 0));
    QCOMPARE(walk.sourceSize, QSize(8, 9));

    // An empty meta gives no atlas at all, while a meta holding only an image is accepted in the
    // next case.
    QVERIFY(!TexturePackerAtlas::readMeta(QJsonDocument::fromJson(R"({"meta": {}})").object(), "/game"));
}

void TestTexturePackerSprite::imageMayNotLeaveTheAtlasFolder()
{
    // A parent step, an absolute path and a path that climbs out after a subfolder each warn and
    // leave the image empty, yet readMeta still returns an atlas.
    for (const char* image : { "../secret.png", "/etc/secret.png", "sub/../../secret.png" }) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignores the image .* outside the folder"));
        const QJsonObject document { { "meta", QJsonObject { { "image", image } } } };
        QCOMPARE(TexturePackerAtlas::readMeta(document, QStringLiteral("/game/sprites"))->image, QString());
    }
    // A ".." that stays within the folder is resolved away.
    const QJsonObject inside { { "meta", QJsonObject { { "image", "sub/../sheet.png" } } } };
    QCOMPARE(TexturePackerAtlas::readMeta(inside, QStringLiteral("/game/sprites"))->image,
        QStringLiteral("/game/sprites/sheet.png"));
}

void TestTexturePackerSprite::frameInTexture()
{
    const QRect frame(128, 64, 64, 32);
    const auto upright = SpriteGeometry::frameInTexture(QSize(512, 256), frame, false);
    QVERIFY(upright);
    // The offset is the frame's origin over the atlas size: 128 / 512 and 64 / 256, both 0.25.
    QCOMPARE(upright->offset, QPointF(0.25, 0.25));
    QCOMPARE(upright->size, QSizeF(0.125, 0.125));
    // A rotated frame is stored turned, so width and height swap: 32 / 512 = 0.0625 and 64 / 256 =
    // 0.25.
    const auto rotated = SpriteGeometry::frameInTexture(QSize(512, 256), frame, true);
    QCOMPARE(rotated->offset, QPointF(0.25, 0.25));
    QCOMPARE(rotated->size, QSizeF(0.0625, 0.25));
}

void TestTexturePackerSprite::atlasWithoutSizeHasNoTextureCoordinates()
{
    // Any atlas size with a side of zero or less gives no coordinates.
    for (const QSize& size : { QSize(0, 0), QSize(512, 0), QSize(-1, -1) })
        QVERIFY(!SpriteGeometry::frameInTexture(size, QRect(1, 2, 3, 4), false));
}

void TestTexturePackerSprite::cornerTextureCoordsTurnForRotatedFrames()
{
    const QRectF whole(0, 0, 1, 1);
    // The corner order is top-left, top-right, bottom-left, bottom-right.
    const std::array<QPointF, 4> upright { QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1) };
    // For a rotated frame, the top-left corner samples the texture's top-right, the top-right
    // samples the bottom-right, and so on, undoing the stored turn.
    const std::array<QPointF, 4> turned { QPointF(1, 0), QPointF(1, 1), QPointF(0, 0), QPointF(0, 1) };
    QCOMPARE(SpriteGeometry::cornerTextureCoords(whole, false), upright);
    QCOMPARE(SpriteGeometry::cornerTextureCoords(whole, true), turned);
    // The rect spans x 0.5 to 0.75 and y 0.25 to 0.75, so corner 0 takes (right, top) and corner 3
    // takes (left, bottom).
    const std::array<QPointF, 4> sub = SpriteGeometry::cornerTextureCoords(QRectF(0.5, 0.25, 0.25, 0.5), true);
    QCOMPARE(sub[0], QPointF(0.75, 0.25));
    QCOMPARE(sub[3], QPointF(0.5, 0.75));
}

void TestTexturePackerSprite::trimmedFrameKeepsItsPlace()
{
    // At the source size of 32 × 32, the quad is the trimmed rect unchanged.
    QCOMPARE(SpriteGeometry::trimmedQuad(QSize(32, 32), QRect(6, 11, 20, 10), 32, 32), QRectF(6, 11, 20, 10));
    // Drawn twice as large, the trimmed part scales with the item.
    QCOMPARE(SpriteGeometry::trimmedQuad(QSize(32, 32), QRect(6, 11, 20, 10), 64, 64), QRectF(12, 22, 40, 20));
}

void TestTexturePackerSprite::missingFrameHasNoQuad()
{
    // An unset, empty or zero-height source size yields an empty quad whose values are still
    // numbers.
    for (const QSize& sourceSize : { QSize(-1, -1), QSize(0, 0), QSize(32, 0) }) {
        const QRectF quad = SpriteGeometry::trimmedQuad(sourceSize, QRect(), 32, 32);
        QVERIFY(quad.isEmpty());
        QVERIFY(!std::isnan(quad.x()) && !std::isnan(quad.width()));
    }
}

void TestTexturePackerSprite::atlasIsReadOncePerUrl()
{
    const QUrl url = SpriteAtlas::write(m_folder.path() + "/once");
    TestSprite first;
    first.setSource(url);

    // Edited afterwards: the second sprite still sees the cached frames.
    QJsonObject edited = SpriteAtlas::colourSheet();
    edited.insert(QStringLiteral("frames"), QJsonObject { { "other", QJsonObject() } });
    SpriteAtlas::write(m_folder.path() + "/once", edited);
    TestSprite second;
    second.setSource(url);
    // The cache still holds the four frames from the first read, not the edited file's one.
    QCOMPARE(TestSprite::s_fileInfo.value(url).frames.size(), 4);

    // The same file through another URL is read again.
    const QUrl other = QUrl::fromLocalFile(m_folder.path() + "/once/../once/sheet.json");
    TestSprite third;
    third.setSource(other);
    QCOMPARE(TestSprite::s_fileInfo.size(), 2);
    QCOMPARE(TestSprite::s_fileInfo.value(other).frames.size(), 1);

    // Only clearing the cache reads the file anew.
    first.clearCache();
    TestSprite fourth;
    fourth.setSource(url);
    QCOMPARE(TestSprite::s_fileInfo.value(url).frames.size(), 1);
}

void TestTexturePackerSprite::relativeSourceLiesBesideItsDocument()
{
    const QUrl sheet = SpriteAtlas::write(m_folder.path() + "/document/sprites");
    qmlRegisterType<TexturePackerSpriteInternal>("SpriteTest", 1, 0, "TexturePackerSpriteInternal");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The relative source resolves against the component's URL, document/Scene.qml.
    component.setData("import SpriteTest\nTexturePackerSpriteInternal { source: \"sprites/sheet.json\" }",
        QUrl::fromLocalFile(m_folder.path() + "/document/Scene.qml"));
    const std::unique_ptr<QObject> sprite(component.create());
    QVERIFY2(sprite, qPrintable(component.errorString()));
    // The property keeps the URL as written, while the cache holds the resolved URL that write
    // returned.
    QCOMPARE(sprite->property("source").toUrl(), QUrl(QStringLiteral("sprites/sheet.json")));
    QVERIFY(TestSprite::s_fileInfo.contains(sheet));
    QCOMPARE(sprite->property("textureScale").toFloat(), 1.0f);
}

void TestTexturePackerSprite::unreadableAtlasesWarn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("cached");
    // A null content means no file is written, so missing.json doesn't exist and both the open and
    // the read warn.
    QTest::newRow("missing file") << QByteArray()
        << QStringList { "could not open sprite from file source: \"[^\"]*missing.json\"\\.$",
               "could not read \"file://[^\"]*missing.json\"\\.$" }
        << false;
    QTest::newRow("not JSON") << QByteArray("{meta:")
        << QStringList { "could not read \"file://[^\"]*atlas.json\"\\.$" } << false;
    QTest::newRow("empty meta") << QByteArray(R"({"meta": {}, "frames": {"a": {}}})")
        << QStringList { "could not read \"file://[^\"]*atlas.json\"\\.$" } << false;
    // A meta without frames is still cached, while broken JSON or an empty meta is not.
    QTest::newRow("no frames") << QByteArray(R"({"meta": {"image": "a.png"}})")
        << QStringList { "could not read the frame information in \"file://[^\"]*atlas.json\"\\.$" } << true;
}

void TestTexturePackerSprite::unreadableAtlasesWarn()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, warnings);
    QFETCH(bool, cached);
    QString path = m_folder.filePath(QStringLiteral("missing.json"));
    // isNull, not isEmpty, is what tells the missing-file row apart from rows with content.
    if (!content.isNull()) {
        path = m_folder.filePath(QStringLiteral("atlas.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Warning: TexturePackerSpriteInternal " + warning));
    TestSprite sprite;
    QSignalSpy sourceChanged(&sprite, &TexturePackerSpriteInternal::sourceChanged);
    sprite.setSource(QUrl::fromLocalFile(path));
    // sourceChanged is emitted once even when loading fails.
    QCOMPARE(sourceChanged.count(), 1);
    QCOMPARE(TestSprite::s_fileInfo.contains(sprite.getSource()), cached);
    // A failed load leaves the texture scale at 0, while a cached atlas has 1 from its plain
    // folder.
    QCOMPARE(sprite.getTextureScale(), cached ? 1.0f : 0.0f);
    // Nothing to draw: no node.
    if (!cached)
        QVERIFY(!sprite.buildNode());
}

void TestTexturePackerSprite::missingFramesWarnOnlyWithAnAtlas()
{
    const QUrl url = SpriteAtlas::write(m_folder.path() + "/names");
    TestSprite early;
    // Names set before any source are expected not to warn about "nothing".
    early.setFrameNames({ "f0", "nothing" });
    early.setSource(url);

    TestSprite late;
    late.setSource(url);
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^Warning: TexturePackerSpriteInternal has no information for the frame \"nothing\" in "
                           "the current source file \"file://.*sheet.json\"\\.$"));
    late.setFrameNames({ "f0", "nothing" });
    // The unknown name is warned about but kept in the list.
    QCOMPARE(late.getFrameNames().size(), 2);
}

void TestTexturePackerSprite::equalFrameNamesEmitNothing()
{
    TestSprite sprite;
    QSignalSpy changed(&sprite, &TexturePackerSpriteInternal::frameNamesChanged);
    sprite.setFrameNames({ "a", "b" });
    sprite.setFrameNames({ "a", "b" });
    // An equal list emits nothing, while a different one emits once more.
    QCOMPARE(changed.count(), 1);
    sprite.setFrameNames({ "a" });
    QCOMPARE(changed.count(), 2);
}

void TestTexturePackerSprite::currentFrameIsWritableOnlyWhilePaused()
{
    TestSprite sprite;
    sprite.setFrameNames({ "f0", "f1", "f2" });
    QSignalSpy changed(&sprite, &TexturePackerSpriteInternal::currentFrameChanged);
    sprite.setCurrentFrame(2);
    // The write is ignored while the sprite runs; frames can be chosen only after pause().
    QCOMPARE(sprite.getCurrentFrame(), 0);
    sprite.pause();
    sprite.setCurrentFrame(3);
    // Index 3 is past the three names, so it is ignored.
    QCOMPARE(sprite.getCurrentFrame(), 0);
    sprite.setCurrentFrame(2);
    QCOMPARE(sprite.getCurrentFrame(), 2);
    // Only the accepted write emitted the signal.
    QCOMPARE(changed.count(), 1);
}

void TestTexturePackerSprite::preserveAspectFitPaintsTheFittedSize()
{
    QJsonObject sheet = SpriteAtlas::colourSheet();
    sheet.insert(QStringLiteral("frames"),
        QJsonObject { { "wide", QJsonObject { { "sourceSize", QJsonObject { { "w", 200 }, { "h", 100 } } } } } });
    TestSprite sprite;
    sprite.setSource(SpriteAtlas::write(m_folder.path() + "/fit", sheet));
    sprite.setFrameNames({ "wide" });
    sprite.setFillMode(TexturePackerSpriteInternal::PreserveAspectFit);
    sprite.setWidth(100);
    sprite.updateItemSize();
    // A width of 100 fits the 200 × 100 source at half size, giving 100 × 50.
    QCOMPARE(sprite.paintedSize(), QSizeF(100, 50));
    QCOMPARE(sprite.implicitWidth(), 200.0);
    // The implicit width stays at the source's 200, while the implicit height follows the fitted
    // 50 because only the width was set.
    QCOMPARE(sprite.implicitHeight(), 50.0);
    QVERIFY(sprite.widthExplicitlySet());
    QVERIFY(!sprite.heightExplicitlySet());
}

void TestTexturePackerSprite::withoutAtlasScaledSizesChangeNothing()
{
    TestSprite sprite;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not open sprite"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not read"));
    sprite.setSource(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("none.json"))));
    QCOMPARE(sprite.getTextureScale(), 0.0f);
    sprite.setSize(QSizeF(40, 30));
    sprite.setWidthScaled(100);
    sprite.setHeightScaled(100);
    // With a scale of 0, the scaled setters change nothing and the scaled width reads 0.
    QCOMPARE(sprite.size(), QSizeF(40, 30));
    QCOMPARE(sprite.getWidthScaled(), 0.0);
}

void TestTexturePackerSprite::scaledSizesConvertByTextureScale()
{
    TestSprite sprite;
    sprite.setSource(SpriteAtlas::write(m_folder.path() + "/+hd"));
    sprite.setFrameNames({ "f0" });
    sprite.updateItemSize();
    // The 16-pixel-wide frame f0 at scale 0.5 gives an implicit width of 8.
    QCOMPARE(sprite.implicitWidth(), 8.0);
    sprite.setWidthScaled(100);
    // A scaled width of 100 becomes 100 / 0.5 = 200 item pixels.
    QCOMPARE(sprite.width(), 200.0);
    QCOMPARE(sprite.getWidthScaled(), 100.0);
}

void TestTexturePackerSprite::interpolationBlendsIntoTheNextFrame_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<float>("nextOffset");
    // f0 starts at 0 on the 64-wide sheet, so going forward it blends into f1 at 16 / 64 = 0.25.
    QTest::newRow("forward: the following frame") << false << 0.25f;
    // Going in reverse from f0 wraps around to f3 at 48 / 64 = 0.75.
    QTest::newRow("reverse: the preceding frame") << true << 0.75f;
}

void TestTexturePackerSprite::interpolationBlendsIntoTheNextFrame()
{
    QFETCH(bool, reverse);
    QFETCH(float, nextOffset);
    TestSprite sprite;
    sprite.setSource(SpriteAtlas::write(m_folder.path() + "/blend"));
    sprite.setFrameNames({ "f0", "f1", "f2", "f3" });
    sprite.setInterpolate(true);
    sprite.setReverse(reverse);
    sprite.setFrameRate(10);
    QVERIFY(sprite.buildNode());
    sprite.start();
    // At 10 frames per second a frame lasts 100 ms, so 50 ms in gives a progress of 0.5.
    sprite.after(50);
    sprite.updateFrameCoords();
    // The first 16 × 16 frame of the 64 × 16 sheet, sampled half a texel inside.
    const auto& topLeft = sprite.vertex(0);
    // These references are read again after the next update, so the vertices must stay in place.
    const auto& bottomRight = sprite.vertex(3);
    QCOMPARE(topLeft.progress, 0.5f);
    QCOMPARE(bottomRight.progress, 0.5f);
    QCOMPARE(QPointF(topLeft.tx, topLeft.ty), QPointF(0.5 / 64, 0.5 / 16));
    QCOMPARE(QPointF(bottomRight.tx, bottomRight.ty), QPointF(15.5 / 64, 15.5 / 16));
    QCOMPARE(QPointF(topLeft.nextTx, topLeft.nextTy), QPointF(topLeft.tx + nextOffset, topLeft.ty));
    QCOMPARE(QPointF(bottomRight.nextTx, bottomRight.nextTy), QPointF(bottomRight.tx + nextOffset, bottomRight.ty));

    sprite.setInterpolate(false);
    sprite.updateFrameCoords();
    // Without interpolation, progress is 0 and the next frame's coordinates equal the current
    // ones.
    QCOMPARE(topLeft.progress, 0.0f);
    QCOMPARE(QPointF(topLeft.nextTx, topLeft.nextTy), QPointF(topLeft.tx, topLeft.ty));
}

void TestTexturePackerSprite::atlasWithoutSizeDrawsNothing()
{
    QJsonObject sheet = SpriteAtlas::colourSheet();
    QJsonObject meta = sheet.value(QStringLiteral("meta")).toObject();
    // Without a size, frameInTexture gives nothing, yet a node is still built.
    meta.remove(QStringLiteral("size"));
    sheet.insert(QStringLiteral("meta"), meta);
    TestSprite sprite;
    sprite.setSource(SpriteAtlas::write(m_folder.path() + "/nosize", sheet));
    sprite.setFrameNames({ "f1" });
    QVERIFY(sprite.buildNode());
    sprite.updateFrameCoords();
    for (int corner = 0; corner < 4; ++corner) {
        const auto& vertex = sprite.vertex(corner);
        for (float value : { vertex.tx, vertex.ty, vertex.nextTx, vertex.nextTy, vertex.progress })
            QVERIFY(std::isfinite(value));
    }
}

void TestTexturePackerSprite::shortenedFrameListIsNotReadOutside()
{
    TestSprite sprite;
    sprite.setSource(SpriteAtlas::write(m_folder.path() + "/short"));
    sprite.setFrameNames({ "f0", "f1", "f2" });
    QVERIFY(sprite.buildNode());
    sprite.pause();
    sprite.setCurrentFrame(2);
    sprite.updateVertices();
    // Paused on f2, the 16 × 16 frame puts the bottom-right corner at (16, 16).
    QCOMPARE(sprite.corner(3), QPointF(16, 16));

    sprite.setFrameNames({ "f0" });
    // Shrinking the list doesn't clamp the current frame, which now points past the list's end.
    QCOMPARE(sprite.getCurrentFrame(), 2);
    sprite.updateItemSize();
    sprite.updateVertices();
    sprite.updateFrameCoords();
    // Beyond the list counts as a missing frame: negative implicit size, no quad.
    QCOMPARE(sprite.implicitWidth(), -1.0);
    QCOMPARE(sprite.corner(3), QPointF(0, 0));
}

QTEST_MAIN(TestTexturePackerSprite)
#include "tst_texturepackersprite.moc"

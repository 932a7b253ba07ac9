/*
 * Checks ParticleItem, mostly through a QML document that declares a ParticleBase and points its
 * fileName at a JSON particle file in a temporary folder. The tests fix which value wins when QML,
 * the file and code all set a setting, and how the emission rate is derived from maxParticles and
 * particleLifespan. They also cover how point, colour and texture texts in a file are read, how
 * unreadable files and bad values are handled, the running state, and the plist written by
 * saveAsPList. The QML document is given a URL in a scene folder beside the particles folder, so a
 * relative texture name has two folders to resolve against.
 */
#include "engine/particleitem.h"
#include "runtime/system.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A folder with a particle file, and an engine that publishes "system" as the
// application does; items are declared in a QML document of another folder.
struct Fixture
{
    // particles holds the JSON and image files, and scene is where the QML document claims to
    // live; both stay empty until a test writes to them.
    Fixture()
    {
        QDir(folder.path()).mkpath(QStringLiteral("particles"));
        QDir(folder.path()).mkpath(QStringLiteral("scene"));
        engine.rootContext()->setContextProperty(QStringLiteral("system"), &system);
    }

    // Returns a file URL so the result can go straight into fileName or be compared with
    // textureFileName.
    QUrl writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // Builds ParticleBase with the declaration lines first and fileName last, and gives the
    // component the scene folder's URL as its base. A failed creation prints the component errors
    // and returns an empty pointer.
    std::unique_ptr<ParticleItem> create(const QByteArray& declaration, const QUrl& particleFile = {})
    {
        QQmlComponent component(&engine);
        QByteArray source = "import QtQuick\nimport ParticleTest\nParticleBase {\n" + declaration;
        if (!particleFile.isEmpty())
            source += "\nfileName: \"" + particleFile.toString().toUtf8() + "\"";
        component.setData(source + "\n}", QUrl::fromLocalFile(folder.filePath(QStringLiteral("scene/Scene.qml"))));
        auto* item = qobject_cast<ParticleItem*>(component.create());
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<ParticleItem>(item);
    }

    // Declared first, so the temporary folder is removed only after the engine and system are
    // gone.
    QTemporaryDir folder;
    QQmlEngine engine;
    System system { &engine, nullptr };
};

// Two members, z and emitter. QJsonObject orders its keys, so emitter comes first and is the one
// applied, which is why speed reads 50 rather than 1. maxParticles 100 over lifespan 2 gives a
// derived rate of 50.
const QByteArray Settings = R"({"z": {"speed": 1}, "emitter": {"speed": 50, "angle": 30, "emissionRate": 7,
    "maxParticles": 100, "particleLifespan": 2, "startColor": "#ff0000", "startColorAlpha": 0.5, "duration": 3}})";

} // namespace

class TestParticleItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void precedence_data();
    void precedence();
    void integerSettingsTruncate_data();
    void integerSettingsTruncate();
    void emissionRateFromMaxParticlesAndLifespan_data();
    void emissionRateFromMaxParticlesAndLifespan();
    void alphaAlwaysSignals();
    void pointTexts_data();
    void pointTexts();
    void rotationBeatsAngle();
    void textureBesideTheFileWins();
    void unreadableFilesApplyNothing_data();
    void unreadableFilesApplyNothing();
    void badValuesChangeNothing();
    void fileNameInAFileIsIgnored();
    void otherKeysBecomeProperties();
    void runningAndStopLivingParticles();
    void propertyList();
};

void TestParticleItem::initTestCase()
{
    qmlRegisterType<ParticleItem>("ParticleTest", 1, 0, "ParticleBase");
}

void TestParticleItem::precedence_data()
{
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("the file sets what QML does not") << QByteArray() << QByteArray("speed") << QVariant(50.0);
    QTest::newRow("the first member by key") << QByteArray() << QByteArray("duration") << QVariant(3.0);
    // 100 particles over a lifespan of 2 gives 50, which replaces the file's own emissionRate of
    // 7.
    QTest::newRow("derived rate wins over the file's rate") << QByteArray() << QByteArray("emissionRate") << QVariant(50.0);
    // A value assigned in QML counts as set even when it equals the default 0, so the file's 50 is
    // skipped.
    QTest::newRow("a QML default beats the file") << QByteArray("speed: 0") << QByteArray("speed") << QVariant(0.0);
    // QML's maxParticles 10 over the file's lifespan 2 gives 5.
    QTest::newRow("rate of QML's maxParticles and the file's lifespan") << QByteArray("maxParticles: 10")
                                                                        << QByteArray("emissionRate") << QVariant(5.0);
    QTest::newRow("QML's rate beats the derived one") << QByteArray("emissionRate: 3; maxParticles: 10")
                                                      << QByteArray("emissionRate") << QVariant(3.0);
    QTest::newRow("lifespan still from the file") << QByteArray("maxParticles: 10") << QByteArray("particleLifespan")
                                                  << QVariant(2.0);
    // rotation: 45 in QML leaves angle at its default 0 but still keeps the file's angle 30 from
    // being applied.
    QTest::newRow("rotating records the angle") << QByteArray("rotation: 45") << QByteArray("angle") << QVariant(0.0);
    // The file's startColorAlpha 0.5 ends up in startColor, giving red at half alpha.
    QTest::newRow("alpha after colour") << QByteArray() << QByteArray("startColor")
                                        << QVariant(QColor::fromRgbF(1, 0, 0, 0.5));
    // Setting alpha in QML marks the colour as set, so the file's red is skipped and the default
    // colour takes alpha 1, giving opaque black.
    QTest::newRow("alpha records the colour") << QByteArray("startColorAlpha: 1") << QByteArray("startColor")
                                              << QVariant(QColor(0, 0, 0, 255));
}

void TestParticleItem::precedence()
{
    QFETCH(QByteArray, declaration);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    Fixture fixture;
    const auto item = fixture.create(declaration, fixture.writeFile(QStringLiteral("particles/fire.json"), Settings));
    QVERIFY(item);
    QCOMPARE(item->property(property.constData()), expected);

    // Written from code afterwards, a setting is the user's too.
    item->setSpeed(5);
    item->setFileName(fixture.writeFile(QStringLiteral("particles/other.json"), R"({"e": {"speed": 9}})"));
    QCOMPARE(item->speed(), 5.0);
}

void TestParticleItem::integerSettingsTruncate_data()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("stored");

    QTest::newRow("down") << 99.9 << 99.0;
    // Both settings truncate toward zero: 99.9 becomes 99 and -2.5 becomes -2, not -3.
    QTest::newRow("toward zero") << -2.5 << -2.0;
}

void TestParticleItem::integerSettingsTruncate()
{
    QFETCH(double, written);
    QFETCH(double, stored);

    ParticleItem item;
    item.setMaxParticles(written);
    item.setBlendFuncSource(written);
    QCOMPARE(item.maxParticles(), stored);
    QCOMPARE(item.blendFuncSource(), stored);
}

void TestParticleItem::emissionRateFromMaxParticlesAndLifespan_data()
{
    QTest::addColumn<double>("maxParticles");
    QTest::addColumn<double>("lifespan");
    QTest::addColumn<double>("rate");

    // 300 particles over 1.5 s gives 200.
    QTest::newRow("ratio") << 300.0 << 1.5 << 200.0;
    // No lifespan, no rate: the rate derived before (0 of 0 / 1) stays.
    QTest::newRow("lifespan 0") << 300.0 << 0.0 << 0.0;
    QTest::newRow("both 0") << 0.0 << 0.0 << 0.0;
}

void TestParticleItem::emissionRateFromMaxParticlesAndLifespan()
{
    QFETCH(double, maxParticles);
    QFETCH(double, lifespan);
    QFETCH(double, rate);

    ParticleItem item;
    // Each value is first set to 1, so the second call is a change in every row, including the
    // rows that end at 0.
    item.setParticleLifespan(1);
    item.setParticleLifespan(lifespan);
    item.setMaxParticles(1);
    item.setMaxParticles(maxParticles);
    QCOMPARE(item.emissionRate(), rate);
}

void TestParticleItem::alphaAlwaysSignals()
{
    ParticleItem item;
    item.setFinishColor(QColor(10, 20, 30, 255));
    QSignalSpy alphaChanged(&item, &ParticleItem::finishColorAlphaChanged);
    QSignalSpy colorChanged(&item, &ParticleItem::finishColorChanged);
    // Alpha 1 matches the colour's existing 255, so finishColorChanged stays silent while
    // finishColorAlphaChanged still fires.
    item.setFinishColorAlpha(1);
    QCOMPARE(alphaChanged.count(), 1);
    QCOMPARE(colorChanged.count(), 0);
    item.setFinishColorAlpha(0.5);
    QCOMPARE(colorChanged.count(), 1);
    // Red, green and blue keep 10, 20 and 30, and only the alpha becomes 0.5.
    QCOMPARE(item.finishColor(), QColor::fromRgbF(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.5f));
}

void TestParticleItem::pointTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QPointF>("gravity");

    QTest::newRow("with spaces") << QByteArray("0.5, -9.8") << QPointF(0.5, -9.8);
    // Two numbers split by one comma, with spaces allowed, are read. Any other text gives (0, 0)
    // rather than keeping the (4, 4) set by the first file.
    QTest::newRow("semicolon") << QByteArray("1;2") << QPointF(0, 0);
    QTest::newRow("three parts") << QByteArray("1,2,3") << QPointF(0, 0);
    QTest::newRow("not a number") << QByteArray("a,2") << QPointF(0, 0);
}

void TestParticleItem::pointTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QPointF, gravity);

    Fixture fixture;
    const auto item = fixture.create({}, fixture.writeFile(QStringLiteral("particles/first.json"),
        R"({"e": {"gravity": "4,4", "sourcePositionVariance": "4,4"}})"));
    // The first file sets both points to (4, 4), so a result of (0, 0) after the second file shows
    // it replaced them.
    QCOMPARE(item->gravity(), QPointF(4, 4));
    item->setFileName(fixture.writeFile(QStringLiteral("particles/g.json"),
        R"({"e": {"gravity": ")" + text + R"(", "sourcePositionVariance": ")" + text + R"("}})"));
    QCOMPARE(item->gravity(), gravity);
    QCOMPARE(item->sourcePositionVariance(), gravity);
}

void TestParticleItem::rotationBeatsAngle()
{
    Fixture fixture;
    const auto item = fixture.create({}, fixture.writeFile(QStringLiteral("particles/a.json"),
        R"({"e": {"angle": 10, "rotation": 20}})"));
    // With both keys present, angle takes rotation's 20.
    QCOMPARE(item->angle(), 20.0);
}

void TestParticleItem::textureBesideTheFileWins()
{
    Fixture fixture;
    // fire.png exists both beside the particle file and in the scene folder; smoke.png exists only
    // in the scene folder.
    fixture.writeFile(QStringLiteral("particles/fire.png"), "png");
    fixture.writeFile(QStringLiteral("scene/fire.png"), "png");
    fixture.writeFile(QStringLiteral("scene/smoke.png"), "png");
    const QUrl file = fixture.writeFile(QStringLiteral("particles/t.json"), R"({"e": {"textureFileName": "fire.png"}})");
    const auto item = fixture.create({}, file);
    // Found in both places, the copy beside the particle file is chosen.
    QCOMPARE(item->textureFileName(), QUrl::fromLocalFile(fixture.folder.filePath(QStringLiteral("particles/fire.png"))));

    item->setFileName(fixture.writeFile(QStringLiteral("particles/s.json"), R"({"e": {"textureFileName": "smoke.png"}})"));
    // With no smoke.png beside the particle file, the name resolves against the QML document's
    // folder.
    QCOMPARE(item->textureFileName(), QUrl::fromLocalFile(fixture.folder.filePath(QStringLiteral("scene/smoke.png"))));
}

void TestParticleItem::unreadableFilesApplyNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("exists");

    // Each row leaves nothing to apply: no file at all, text that is not JSON, an object with no
    // member, or an array at the top level.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("speed = 3") << true;
    QTest::newRow("no member") << QByteArray("{}") << true;
    QTest::newRow("an array") << QByteArray("[1]") << true;
}

void TestParticleItem::unreadableFilesApplyNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, exists);

    Fixture fixture;
    const QUrl file = exists ? fixture.writeFile(QStringLiteral("particles/bad.json"), text)
                             : QUrl::fromLocalFile(fixture.folder.filePath(QStringLiteral("particles/none.json")));
    // Exactly one warning is allowed and it must start with the no-settings text; any other
    // warning fails the row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ParticleItem\\] WARNING: No particle settings")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const auto item = fixture.create("speed: 4", file);
    // QML's speed of 4 survives, and fileName still holds the URL it was given.
    QCOMPARE(item->speed(), 4.0);
    QCOMPARE(item->fileName(), file);
}

void TestParticleItem::badValuesChangeNothing()
{
    Fixture fixture;
    const auto item = fixture.create({}, fixture.writeFile(QStringLiteral("particles/v.json"),
        R"({"e": {"speed": "fast", "startColor": "nocolour", "duration": {"a": 1}, "emitterType": 1}})"));
    // Text for a number, an unknown colour name and an object for a number each leave the default:
    // speed 0, fully transparent black and duration 0. A plain number for emitterType is taken as
    // is.
    QCOMPARE(item->speed(), 0.0);
    QCOMPARE(item->startColor(), QColor(0, 0, 0, 0));
    QCOMPARE(item->duration(), 0.0);
    QCOMPARE(item->emitterType(), 1);
}

void TestParticleItem::fileNameInAFileIsIgnored()
{
    Fixture fixture;
    const QUrl file = QUrl::fromLocalFile(fixture.folder.filePath(QStringLiteral("particles/loop.json")));
    fixture.writeFile(QStringLiteral("particles/loop.json"),
        R"({"e": {"fileName": ")" + file.toString().toUtf8() + R"(", "speed": 8}})");
    // The file names itself in fileName. That key is warned about and skipped, the other keys
    // still apply, and the item keeps the fileName it was given.
    QTest::ignoreMessage(QtWarningMsg, "[ParticleItem] WARNING: fileName in a particle file is ignored");
    const auto item = fixture.create({}, file);
    QCOMPARE(item->speed(), 8.0);
    QCOMPARE(item->fileName(), file);
}

void TestParticleItem::otherKeysBecomeProperties()
{
    Fixture fixture;
    const auto item = fixture.create("property string shape: \"round\"", fixture.writeFile(
        QStringLiteral("particles/o.json"), R"({"e": {"shape": "square", "glow": 2, "x": 12, "y": 7}})"));
    // shape is declared in QML as round, yet the file's square replaces it, so the QML-wins rule
    // seen in precedence does not cover properties the document declares itself. Unknown keys such
    // as glow become properties of the item, and x and y move it.
    QCOMPARE(item->property("shape").toString(), QStringLiteral("square"));
    QCOMPARE(item->property("glow").toInt(), 2);
    QCOMPARE(item->position(), QPointF(12, 7));
}

void TestParticleItem::runningAndStopLivingParticles()
{
    Fixture fixture;
    // stopEmitter is defined in QML to count its calls, so the test can see stopLivingParticles
    // invoke it.
    const auto item = fixture.create("autoStart: true\nproperty int stops: 0\nfunction stopEmitter() { stops++ }");
    QVERIFY(item->running());
    QSignalSpy runningChanged(item.get(), &ParticleItem::runningChanged);
    // start while already running emits no runningChanged.
    item->start();
    QCOMPARE(runningChanged.count(), 0);
    // stopLivingParticles sets running to false with one signal and calls stopEmitter once.
    item->stopLivingParticles();
    QCOMPARE(runningChanged.count(), 1);
    QCOMPARE(runningChanged.at(0).at(0).toBool(), false);
    QCOMPARE(item->property("stops").toInt(), 1);
    // stop on an item that is already stopped emits nothing more.
    item->stop();
    QCOMPARE(runningChanged.count(), 1);
}

void TestParticleItem::propertyList()
{
    Fixture fixture;
    // The values exercise number formatting: a very large and a very small real, a fractional x, a
    // negative y and a qrc texture URL.
    const auto item = fixture.create("x: 12.5; y: -3; maxParticles: 300; blendFuncSource: 770; speed: 1000000; "
                                     "angleVariance: 0.00001; particleLifespan: 0.5; "
                                     "sourcePositionVariance: Qt.point(30, 10); gravity: Qt.point(0, -9.8); "
                                     "startColor: \"#40ff8000\"; textureFileName: \"qrc:/particles/fire.png\"");
    // The out folder does not exist yet; the open below succeeding shows that saveAsPList creates
    // it.
    const QUrl target = QUrl::fromLocalFile(fixture.folder.filePath(QStringLiteral("out/fire.plist")));
    item->saveAsPList(target);
    QFile written(target.toLocalFile());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();

    // Keys follow in alphabetical order, each as a key line and then a value line.
    QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // x and y are written as sourcePositionx and sourcePositiony, and gravity's y as gravityy. The
    // colour #40ff8000 is split into channels: alpha 64/255 is 0.25098 and green 128/255 is
    // 0.501961. Reals use six significant digits, so 1000000 becomes 1e+06. The blendFunc values
    // are integers while maxParticles is a real, and only the file name of the texture URL is
    // kept.
    const QList<QPair<QByteArray, QByteArray>> entries {
        { "angle", "<real>0</real>" }, { "angleVariance", "<real>1e-05</real>" },
        { "blendFuncDestination", "<integer>771</integer>" }, { "blendFuncSource", "<integer>770</integer>" },
        { "duration", "<real>0</real>" }, { "emitterType", "<real>0</real>" },
        { "finishColorAlpha", "<real>0</real>" }, { "finishColorBlue", "<real>0</real>" },
        { "finishColorGreen", "<real>0</real>" }, { "finishColorRed", "<real>0</real>" },
        { "finishColorVarianceAlpha", "<real>0</real>" }, { "finishColorVarianceBlue", "<real>0</real>" },
        { "finishColorVarianceGreen", "<real>0</real>" }, { "finishColorVarianceRed", "<real>0</real>" },
        { "finishParticleSize", "<real>0</real>" }, { "finishParticleSizeVariance", "<real>0</real>" },
        { "gravityx", "<real>0</real>" }, { "gravityy", "<real>-9.8</real>" },
        { "maxParticles", "<real>300</real>" },
        { "maxRadius", "<real>0</real>" }, { "maxRadiusVariance", "<real>0</real>" },
        { "minRadius", "<real>0</real>" }, { "minRadiusVariance", "<real>0</real>" },
        { "particleLifespan", "<real>0.5</real>" }, { "particleLifespanVariance", "<real>0</real>" },
        { "radialAccelVariance", "<real>0</real>" }, { "radialAcceleration", "<real>0</real>" },
        { "rotatePerSecond", "<real>0</real>" }, { "rotatePerSecondVariance", "<real>0</real>" },
        { "sourcePositionVariancex", "<real>0</real>" }, { "sourcePositionVariancey", "<real>0</real>" },
        { "sourcePositionx", "<real>12.5</real>" }, { "sourcePositiony", "<real>-3</real>" },
        { "speed", "<real>1e+06</real>" }, { "speedVariance", "<real>0</real>" },
        { "startColorAlpha", "<real>0.25098</real>" }, { "startColorBlue", "<real>0</real>" },
        { "startColorGreen", "<real>0.501961</real>" }, { "startColorRed", "<real>1</real>" },
        { "startColorVarianceAlpha", "<real>0</real>" }, { "startColorVarianceBlue", "<real>0</real>" },
        { "startColorVarianceGreen", "<real>0</real>" }, { "startColorVarianceRed", "<real>0</real>" },
        { "startParticleSize", "<real>0</real>" }, { "startParticleSizeVariance", "<real>0</real>" },
        { "tangentialAccelVariance", "<real>0</real>" }, { "tangentialAcceleration", "<real>0</real>" },
        { "textureFileName", "<string>fire.png</string>" }, { "textureImageData", "<string></string>" },
    };
    for (const auto& [key, value] : entries)
        expected += "<key>" + key + "</key>\n" + value + "\n";
    expected += "</dict>\n</plist>\n";
    // Splitting both texts on newlines makes a mismatch report point at the differing line rather
    // than at one long byte array.
    QCOMPARE(text.split('\n'), expected.split('\n'));

    // The file is closed before saving again, so the reopen below reads the new contents from the
    // start.
    written.close();
    item->setTextureFileName(QUrl::fromLocalFile(QStringLiteral("/a/b&c.png")));
    item->saveAsPList(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The ampersand in the texture's file name is escaped as &amp; inside the string element.
    QVERIFY(written.readAll().contains("<string>b&amp;c.png</string>"));
}

QTEST_MAIN(TestParticleItem)
#include "tst_particleitem.moc"

#include "engine/fpsmeterbaseitem.h"
#include "engine/fpsmetersampler.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor Background(0x11, 0x11, 0x22);
const QColor Target(Qt::red);
const QColor Sample(Qt::white);

// Takes a sample of the given rate: `frames` frames spread over 500 ms.
void sampleRate(FpsMeterSampler& sampler, qint64& now, int frames)
{
    for (int i = 1; i <= frames; ++i)
        sampler.addFrame(now + i * 500 / frames);
    now += 500;
}

QImage graphWithSample(int frames, int width, int height)
{
    qint64 now = 0;
    FpsMeterSampler sampler(now);
    sampleRate(sampler, now, frames);
    return sampler.drawGraph(width, height, Background, Target, Sample);
}

} // namespace

class TestFpsMeterBase : public QObject
{
    Q_OBJECT

private slots:
    void sampleEveryHalfSecond();
    void scaleOnlyGrows();
    void graphLayout();
    void graphWiderThanTheSamples();
    void tallGraphDoesNotOverflow();
    void colourProperties_data();
    void colourProperties();
    void paintingMeasures_data();
    void paintingMeasures();
};

void TestFpsMeterBase::sampleEveryHalfSecond()
{
    FpsMeterSampler sampler(1000);
    for (int i = 1; i < 30; ++i)
        QVERIFY(!sampler.addFrame(1000 + i * 16));
    QCOMPARE(sampler.fps(), 0.0);

    QVERIFY(sampler.addFrame(1500));
    QCOMPARE(sampler.fps(), 60.0);
    QCOMPARE(sampler.sample(0), 60 * 256);

    // The count starts again; older samples move one place back.
    QVERIFY(!sampler.addFrame(1700));
    QVERIFY(sampler.addFrame(2100));
    QCOMPARE(sampler.fps(), 2 / 0.6);
    QCOMPARE(sampler.sample(0), int(256 * 2 / 0.6));
    QCOMPARE(sampler.sample(1), 60 * 256);
    QCOMPARE(sampler.sample(FpsMeterSampler::SampleCount - 1), 0);
}

void TestFpsMeterBase::scaleOnlyGrows()
{
    qint64 now = 0;
    FpsMeterSampler sampler(now);
    QCOMPARE(sampler.scaleMaximum(), 256);
    sampleRate(sampler, now, 60);
    QCOMPARE(sampler.scaleMaximum(), 120 * 256 + 1024);
    sampleRate(sampler, now, 15);
    QCOMPARE(sampler.sample(0), 30 * 256);
    QCOMPARE(sampler.scaleMaximum(), 120 * 256 + 1024);
}

void TestFpsMeterBase::graphLayout()
{
    // One sample of 30 fps, scale 0..100 fps on 120 rows.
    const QImage graph = graphWithSample(15, 256, 120);
    QCOMPARE(graph.size(), QSize(256, 120));

    // The 60 fps line lies on row 47.
    QCOMPARE(graph.pixel(10, 47), Target.rgba());
    QCOMPARE(graph.pixel(10, 46), Background.rgba());
    // Bands of 10 fps: row 0 from the bottom stands for 0 fps, row 13 for 10 fps.
    QCOMPARE(graph.pixel(100, 118), Background.rgba());
    QCOMPARE(graph.pixel(100, 119 - 13), Background.lighter(150).rgba());

    // The newest sample (30 fps, row 83) at the right edge, joined down to the
    // zero samples on the bottom row.
    QCOMPARE(graph.pixel(255, 83), Sample.rgba());
    QCOMPARE(graph.pixel(255, 84), Background.rgba());
    QCOMPARE(graph.pixel(254, 83), Sample.rgba());
    QCOMPARE(graph.pixel(254, 100), Sample.rgba());
    QCOMPARE(graph.pixel(254, 119), Sample.rgba());
    QCOMPARE(graph.pixel(253, 119), Sample.rgba());
    QVERIFY(graph.pixel(253, 100) != Sample.rgba());
}

void TestFpsMeterBase::graphWiderThanTheSamples()
{
    const QImage graph = graphWithSample(15, 300, 120);
    // The oldest kept sample sits in column 44; the columns left of it are on
    // the top row, joined by a run up from the bottom.
    QCOMPARE(graph.pixel(44, 119), Sample.rgba());
    QCOMPARE(graph.pixel(44, 106), Background.lighter(150).rgba());
    QCOMPARE(graph.pixel(43, 106), Sample.rgba());
    QCOMPARE(graph.pixel(43, 0), Sample.rgba());
    QCOMPARE(graph.pixel(10, 0), Sample.rgba());
    QCOMPARE(graph.pixel(10, 106), Background.lighter(150).rgba());
}

void TestFpsMeterBase::tallGraphDoesNotOverflow()
{
    // 500 fps on 1000 rows: value * height * 256 exceeds 32 bits.
    const QImage graph = graphWithSample(250, 16, 1000);
    QCOMPARE(graph.pixel(15, 6), Sample.rgba());
    QVERIFY(graph.pixel(15, 5) != Sample.rgba());
    QVERIFY(graph.pixel(15, 7) != Sample.rgba());
    QCOMPARE(graph.pixel(0, 879), Target.rgba());
}

void TestFpsMeterBase::colourProperties_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QColor>("initial");

    QTest::newRow("background") << QByteArray("backgroundColor") << Background;
    QTest::newRow("target") << QByteArray("targetColor") << Target;
    QTest::newRow("sample") << QByteArray("sampleColor") << Sample;
}

void TestFpsMeterBase::colourProperties()
{
    QFETCH(QByteArray, property);
    QFETCH(QColor, initial);

    FpsMeterBaseItem item;
    QCOMPARE(item.property(property).value<QColor>(), initial);
    QCOMPARE(item.fps(), 0.0);

    const QMetaProperty meta = item.metaObject()->property(item.metaObject()->indexOfProperty(property));
    QSignalSpy changed(&item, meta.notifySignal());
    QVERIFY(item.setProperty(property, initial));
    QCOMPARE(changed.size(), 0);
    QVERIFY(item.setProperty(property, QColor(Qt::green)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(item.property(property).value<QColor>(), QColor(Qt::green));
}

void TestFpsMeterBase::paintingMeasures_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("measures");

    QTest::newRow("narrow") << QSizeF(15.9, 300) << false;
    QTest::newRow("flat") << QSizeF(300, 15) << false;
    QTest::newRow("large enough") << QSizeF(64, 32) << true;
}

void TestFpsMeterBase::paintingMeasures()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, measures);

    FpsMeterBaseItem item;
    item.setSize(size);
    QSignalSpy fpsChanged(&item, &FpsMeterBaseItem::fpsChanged);
    QImage canvas(320, 320, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);

    for (int i = 0; i < 9; ++i)
        item.paint(&painter);
    QCOMPARE(fpsChanged.size(), 0);
    QTest::qSleep(520);
    item.paint(&painter);
    painter.end();

    QCOMPARE(fpsChanged.size(), measures ? 1 : 0);
    // Ten paints in a little over half a second, in whole frames per second.
    QCOMPARE(item.fps() >= 1.0 && item.fps() <= 20.0, measures);
    QCOMPARE(item.fps(), std::trunc(item.fps()));
    // The graph fills the item once drawn.
    QCOMPARE(canvas.pixelColor(0, 0).alpha(), measures ? 255 : 0);
}

QTEST_MAIN(TestFpsMeterBase)
#include "tst_fpsmeterbase.moc"

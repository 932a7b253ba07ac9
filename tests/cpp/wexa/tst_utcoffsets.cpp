// The local time zone's offsets looked up once per UTC day equal the time zone's own
// at every instant, also when read from the days kept: on the days the clocks change
// (Europe/Berlin), around a year end and in a year before the epoch.
#include "app/store/utcoffsets.h"

#include <QDateTime>
#include <QTest>

class TestUtcOffsets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offsetsAreTheTimeZones_data();
    void offsetsAreTheTimeZones();
};

void TestUtcOffsets::initTestCase()
{
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
}

void TestUtcOffsets::offsetsAreTheTimeZones_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::newRow("clocks go forward") << QDate(2020, 3, 28) << 3;
    QTest::newRow("clocks go back") << QDate(2020, 10, 24) << 3;
    QTest::newRow("year end") << QDate(2020, 12, 31) << 2;
    QTest::newRow("clocks go forward before the epoch") << QDate(1947, 4, 5) << 3;
}

void TestUtcOffsets::offsetsAreTheTimeZones()
{
    QFETCH(QDate, from);
    QFETCH(int, days);
    const auto zoneOffset = [](qint64 msecs) { return qint64(QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc()) * 1000; };
    UtcOffsets offsets;
    const UtcOffsets nothingKept;
    const qint64 start = QDateTime(from, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() - 3600000;
    const qint64 end = start + qint64(days) * 86400000 + 7200000;
    // Every seven minutes and a second, and the last millisecond before each whole hour.
    for (qint64 msecs = start; msecs < end; msecs += 421000) {
        QCOMPARE(offsets.at(msecs), zoneOffset(msecs));
        const qint64 beforeHour = msecs - msecs % 3600000 - 1;
        QCOMPARE(offsets.at(beforeHour), zoneOffset(beforeHour));
    }
    // The days kept answer the same when shared; days not kept are asked of the zone.
    for (qint64 msecs = start; msecs < end; msecs += 421000) {
        QCOMPARE(offsets.keptAt(msecs), zoneOffset(msecs));
        QCOMPARE(nothingKept.keptAt(msecs), zoneOffset(msecs));
    }
}

QTEST_GUILESS_MAIN(TestUtcOffsets)
#include "tst_utcoffsets.moc"

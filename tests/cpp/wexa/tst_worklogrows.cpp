// The worklog list's order and totals kept record by record: with 50,000 cached
// worklogs and a run of changes, every position, workday total and week total
// equals a plain recomputation from the records (Europe/Berlin: days of the clock
// changes, year ends and week 53), and rows at the same start keep the order of a
// full refresh.
#include "app/store/worklogrows.h"

#include <QDateTime>
#include <QJSEngine>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// Sunday comes first so that QDate::dayOfWeek() % 7 indexes it (Monday 1 … Saturday 6, Sunday 7
// becomes 0). The same list goes to WorklogRows::reset, so the recomputed labels and the labels of
// the rows are built from the same names.
const QStringList dayNames{QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                           QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                           QStringLiteral("Saturday")};

struct Record
{
    // Milliseconds since the epoch. It decides the newest-first order, and in the local zone it
    // gives the day and week a record counts toward.
    qint64 time;
    double seconds;
    QString issueId;
};

// Local wall-clock time of a day; in the hour the clocks skip, that many minutes
// after midnight.
qint64 localTime(int year, int month, int day, int minutes)
{
    // Built in the local zone that initTestCase checks. In the skipped hour the time read back
    // differs from the one asked for, or the value is invalid, and the fallback below is used
    // instead.
    const QDateTime wallClock(QDate(year, month, day), QTime(minutes / 60, minutes % 60));
    if (wallClock.isValid() && wallClock.time() == QTime(minutes / 60, minutes % 60))
        return wallClock.toMSecsSinceEpoch();
    // Real minutes after local midnight: 150 minutes on 29 March 2020 is midnight at +0100 plus
    // 2h30, which shows as 03:30 summer time.
    return QDateTime(QDate(year, month, day), QTime(0, 0)).addSecs(minutes * 60).toMSecsSinceEpoch();
}

bool isIndex(const QString& id)
{
    bool ok = false;
    const quint64 number = id.toULongLong(&ok);
    // Only a canonical decimal no greater than 2^32 - 2 counts: "7" passes, "07" fails the round
    // trip back to text, and "4294967295" is over the bound.
    return ok && number <= 4294967294ULL && QString::number(number) == id;
}

// What a full refresh shows, worked out from scratch: newest first; at the same
// start, ids that are numbers by number, then the others in the order given.
struct Recomputed
{
    QStringList order;
    QHash<QString, double> days;
    QHash<QString, double> weeks;
};

Recomputed recompute(const QHash<QString, Record>& records, const QStringList& othersInOrder)
{
    QStringList ids = records.keys();
    // Newest first. At the same start, index ids come before all others and sort by value. Other
    // ids keep their place in othersInOrder; an id missing from that list gets -1 and so sorts
    // before the listed ones.
    std::sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) {
        const qint64 ta = records.value(a).time, tb = records.value(b).time;
        if (ta != tb)
            return ta > tb;
        if (isIndex(a) != isIndex(b))
            return isIndex(a);
        if (isIndex(a))
            return a.toULongLong() < b.toULongLong();
        return othersInOrder.indexOf(a) < othersInOrder.indexOf(b);
    });
    Recomputed result{ids, {}, {}};
    for (const Record& record : records) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(record.time).date();
        int year = 0;
        // The ISO week and the year it belongs to: 1 Jan 2021 gives 53 of 2020, and 31 Dec 2019
        // gives 1 of 2020.
        const int week = date.weekNumber(&year);
        // Label such as "Sunday 29.03.", the form dayLabel() is expected to give.
        result.days[dayNames.at(date.dayOfWeek() % 7) + date.toString(QStringLiteral(" dd.MM."))] += record.seconds;
        // Key without zero padding, such as "2020-1" or "2020-53".
        result.weeks[QStringLiteral("%1-%2").arg(year).arg(week)] += record.seconds;
    }
    return result;
}

// The rows of a caller: ids spliced at the positions the order gives.
class Mirror
{
public:
    explicit Mirror(WorklogRows& rows)
        : m_rows(rows)
    {
    }

    // Removes first, so the "at" that put returns counts positions in a list that no longer holds
    // the old row, and the splice stays aligned with WorklogRows.
    void put(const QString& id, const Record& record)
    {
        remove(id);
        const QVariantMap put = m_rows.put(id, double(record.time), record.seconds, record.issueId);
        ids.insert(put.value(QStringLiteral("at")).toInt(), id);
    }

    void remove(const QString& id)
    {
        // WorklogRows reports -1 for an id it does not hold, and then the list is left alone.
        const int at = m_rows.remove(id).value(QStringLiteral("at")).toInt();
        if (at >= 0)
            ids.removeAt(at);
    }

    // The caller's copy of the row order, kept only from the positions that put and remove report;
    // the tests compare it with a full recomputation.
    QStringList ids;

private:
    // Held by reference, so the WorklogRows must outlive the Mirror.
    WorklogRows& m_rows;
};

// Turns the totals maps into hashes of doubles so they compare directly with Recomputed.
QHash<QString, double> hashOf(const QVariantMap& map)
{
    QHash<QString, double> hash;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        hash.insert(entry.key(), entry.value().toDouble());
    return hash;
}

} // namespace

// initTestCase builds m_records, m_others, m_rows and the mirror once, and the first two checks
// read that shared state. The same-start and totals checks build their own WorklogRows.
class TestWorklogRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void totalsEqualARecomputation_data();
    void totalsEqualARecomputation();
    void everyRowAndTotalEqualsARecomputation();
    void rowsAtTheSameStart_data();
    void rowsAtTheSameStart();
    void changesTellTheTotalsTheyLeave();

private:
    // The records as they should be after all changes; the recomputation is made from these.
    QHash<QString, Record> m_records;
    // Timer ids in the order they were put, which decides their order among rows at the same
    // start.
    QStringList m_others;
    WorklogRows m_rows;
    // Declared after m_rows, so m_rows is already built when the mirror takes its reference.
    Mirror m_mirror{m_rows};
};

void TestWorklogRows::initTestCase()
{
    // Dates, labels and clock-change times depend on the local zone, so any other zone makes the
    // expectations meaningless.
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    // A fixed seed, so each run makes the same changes.
    QRandomGenerator random(1);
    // 60 to 7259 seconds, since bounded(7200) gives 0 to 7199.
    const auto seconds = [&] { return double(60 + random.bounded(7200)); };
    // Worklogs every 17 minutes from mid-December 2019 on (50,000 reach into 2021),
    // loaded as a full refresh gives them.
    const qint64 first = localTime(2019, 12, 15, 0);
    for (int i = 0; i < 50000; ++i)
        m_records.insert(QString::number(100000 + i), {first + qint64(i) * 17 * 60000, seconds(), QStringLiteral("7")});
    // No timers yet, so no other ids to order.
    const Recomputed initial = recompute(m_records, {});
    QJSEngine engine;
    // rows and times are parallel arrays in refresh order, the form reset() takes.
    QJSValue rows = engine.newArray(initial.order.size());
    QJSValue times = engine.newArray(initial.order.size());
    for (int at = 0; at < initial.order.size(); ++at) {
        const Record& record = m_records.value(initial.order.at(at));
        QJSValue row = engine.newObject();
        row.setProperty(QStringLiteral("id"), initial.order.at(at));
        row.setProperty(QStringLiteral("timeSpentSeconds"), record.seconds);
        row.setProperty(QStringLiteral("issueId"), record.issueId);
        rows.setProperty(at, row);
        times.setProperty(at, double(record.time));
    }
    m_rows.reset(rows, times, dayNames);
    // The mirror starts equal to the order just handed to reset().
    m_mirror.ids = initial.order;

    // Changes as actions and synchronisations make them: new worklogs and timers on
    // the days of the table at both ends of the day, then worklogs changed, moved
    // (often more than once) and deleted anywhere.
    int next = 900000;
    const QList<QDate> days{QDate(2020, 3, 29), QDate(2020, 10, 25), QDate(2020, 12, 31), QDate(2021, 1, 1),
                            QDate(2020, 1, 1), QDate(2019, 12, 31)};
    for (const QDate& day : days) {
        // 0 and 1439 are the ends of the day; 120 to 179 fall in the hour skipped on 29 March
        // 2020, and 120 to 180 come near the repeated hour on 25 October.
        for (const int minutes : {0, 1, 119, 120, 150, 179, 180, 1438, 1439}) {
            const Record record{localTime(day.year(), day.month(), day.day(), minutes), seconds(), QStringLiteral("8")};
            const QString id = QString::number(next++);
            m_records.insert(id, record);
            m_mirror.put(id, record);
            // Uses next after its increment, so the timer's number differs from the worklog id put
            // just before.
            const QString timer = QStringLiteral("UNSAVED_%1").arg(next);
            m_others.append(timer);
            m_records.insert(timer, record);
            m_mirror.put(timer, record);
        }
    }
    for (int change = 0; change < 3000; ++change) {
        const QString id = QString::number(100000 + random.bounded(50000));
        // About 30% removals. Removing an id already removed takes the -1 path, and putting an id
        // again after removal brings it back.
        if (random.bounded(10) < 3) {
            m_records.remove(id);
            m_mirror.remove(id);
        } else {
            // Any minute in the range, not only the 17-minute grid, so moved rows often share a
            // day with others or land between them.
            const Record moved{first + qint64(random.bounded(50000 * 17)) * 60000, seconds(), QStringLiteral("7")};
            m_records.insert(id, moved);
            m_mirror.put(id, moved);
        }
    }
}

void TestWorklogRows::totalsEqualARecomputation_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("week");
    QTest::newRow("spring clock change") << QDate(2020, 3, 29) << "Sunday 29.03." << "2020-13";
    QTest::newRow("autumn clock change") << QDate(2020, 10, 25) << "Sunday 25.10." << "2020-43";
    QTest::newRow("New Year's Eve, week 53") << QDate(2020, 12, 31) << "Thursday 31.12." << "2020-53";
    QTest::newRow("New Year's Day, still week 53") << QDate(2021, 1, 1) << "Friday 01.01." << "2020-53";
    QTest::newRow("New Year's Day, week 1") << QDate(2020, 1, 1) << "Wednesday 01.01." << "2020-1";
    QTest::newRow("New Year's Eve, week 1 of the next year") << QDate(2019, 12, 31) << "Tuesday 31.12." << "2020-1";
    QTest::newRow("an ordinary day") << QDate(2020, 6, 17) << "Wednesday 17.06." << "2020-25";
}

void TestWorklogRows::totalsEqualARecomputation()
{
    QFETCH(QDate, day);
    QFETCH(QString, label);
    QFETCH(QString, week);
    // Every time of the day falls on it, from just after midnight to just before.
    for (const int minutes : {0, 1, 150, 720, 1439}) {
        const double time = double(localTime(day.year(), day.month(), day.day(), minutes));
        QCOMPARE(m_rows.dayLabel(time), label);
        QCOMPARE(m_rows.weekKey(time), week);
    }
    const Recomputed full = recompute(m_records, m_others);
    // The day must hold rows, so the totals below are not equal only because both are empty.
    QVERIFY(full.days.value(label) > 0);
    QCOMPARE(m_rows.dayTotals().value(label).toDouble(), full.days.value(label));
    QCOMPARE(m_rows.weekTotals().value(week).toDouble(), full.weeks.value(week));
}

void TestWorklogRows::everyRowAndTotalEqualsARecomputation()
{
    const Recomputed full = recompute(m_records, m_others);
    QCOMPARE(m_rows.count(), full.order.size());
    QCOMPARE(m_mirror.ids, full.order);
    QCOMPARE(hashOf(m_rows.dayTotals()), full.days);
    QHash<QString, double> weeks = hashOf(m_rows.weekTotals());
    // A week whose rows all went keeps a total of 0.
    for (auto week = weeks.begin(); week != weeks.end();)
        week = week.value() == 0 ? weeks.erase(week) : std::next(week);
    QCOMPARE(weeks, full.weeks);
    // Issue 7's rows were removed and put again anywhere, issue 8's only put.
    for (const QString issueId : {QStringLiteral("7"), QStringLiteral("8")}) {
        // idsOfIssue gives no defined order, so both lists are sorted before they are compared.
        QStringList ofIssue = m_rows.idsOfIssue(issueId);
        ofIssue.sort();
        QStringList expected;
        for (auto record = m_records.cbegin(); record != m_records.cend(); ++record) {
            if (record->issueId == issueId)
                expected.append(record.key());
        }
        expected.sort();
        QCOMPARE(ofIssue, expected);
    }
}

void TestWorklogRows::rowsAtTheSameStart_data()
{
    QTest::addColumn<QStringList>("putInOrder");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("numbers by number") << QStringList{"12", "3", "100"} << QStringList{"3", "12", "100"};
    QTest::newRow("timers after numbers, in the order they came")
        << QStringList{"UNSAVED_b", "12", "UNSAVED_a", "3"} << QStringList{"3", "12", "UNSAVED_b", "UNSAVED_a"};
    // "4294967295" is over the bound and "07" is not canonical, so both go among the other ids in
    // put order, after 7 and 4294967294.
    QTest::newRow("not array indices: a leading zero, past 2^32 - 2")
        << QStringList{"4294967295", "07", "4294967294", "7"} << QStringList{"7", "4294967294", "4294967295", "07"};
    // Mirror::put removes before putting, so the second UNSAVED_a goes after UNSAVED_b.
    QTest::newRow("a timer put again goes last") << QStringList{"UNSAVED_a", "UNSAVED_b", "UNSAVED_a"}
                                                 << QStringList{"UNSAVED_b", "UNSAVED_a"};
}

void TestWorklogRows::rowsAtTheSameStart()
{
    QFETCH(QStringList, putInOrder);
    QFETCH(QStringList, shown);
    WorklogRows rows;
    // Empty rows and times start an empty list.
    rows.reset(QJSValue(), QJSValue(), dayNames);
    Mirror mirror(rows);
    const qint64 noon = localTime(2024, 5, 6, 720);
    // Rows one minute after and before noon have to stay first and last, around the run at noon.
    mirror.put(QStringLiteral("1"), {noon + 60000, 60, QStringLiteral("7")});
    mirror.put(QStringLiteral("2"), {noon - 60000, 60, QStringLiteral("7")});
    for (const QString& id : putInOrder)
        mirror.put(id, {noon, 60, QStringLiteral("7")});
    QCOMPARE(mirror.ids, QStringList{"1"} + shown + QStringList{"2"});
}

void TestWorklogRows::changesTellTheTotalsTheyLeave()
{
    WorklogRows rows;
    rows.reset(QJSValue(), QJSValue(), dayNames);
    // 6 and 12 May 2024 are the Monday and Sunday of ISO week 19.
    const qint64 monday = localTime(2024, 5, 6, 600);
    const qint64 sunday = localTime(2024, 5, 12, 600);
    QVariantMap change = rows.put(QStringLiteral("1"), double(monday), 600, QStringLiteral("7"));
    QCOMPARE(change.value("day").toString(), QStringLiteral("Monday 06.05."));
    QCOMPARE(change.value("dayTotal").toDouble(), 600.0);
    change = rows.put(QStringLiteral("2"), double(sunday), 300, QStringLiteral("8"));
    // Sunday's row is newer, so it goes in front of Monday's.
    QCOMPARE(change.value("at").toInt(), 0);
    QCOMPARE(change.value("week").toString(), QStringLiteral("2024-19"));
    // 600 from Monday plus 300 from Sunday.
    QCOMPARE(change.value("weekTotal").toDouble(), 900.0);

    // Moved to the other day: its old day goes, as a full refresh would leave it out.
    change = rows.remove(QStringLiteral("1"));
    // Row 1 stood behind Sunday's row.
    QCOMPARE(change.value("at").toInt(), 1);
    // Monday has no rows left, so its day total is not reported at all; a week left empty keeps 0
    // instead.
    QVERIFY(!change.contains("dayTotal"));
    QCOMPARE(change.value("weekTotal").toDouble(), 300.0);
    // One minute after row 2, so it is the newest, at position 0, and Sunday's total becomes 300 +
    // 600.
    change = rows.put(QStringLiteral("1"), double(sunday + 60000), 600, QStringLiteral("8"));
    QCOMPARE(change.value("at").toInt(), 0);
    QCOMPARE(change.value("dayTotal").toDouble(), 900.0);
    QCOMPARE(rows.dayTotals(), (QVariantMap{{"Sunday 12.05.", 900.0}}));
    // Put again under issue 8, it is no longer listed under issue 7.
    QCOMPARE(rows.idsOfIssue(QStringLiteral("7")), QStringList());
    QCOMPARE(rows.idsOfIssue(QStringLiteral("8")).size(), 2);

    // Nothing to remove: nothing changes.
    QCOMPARE(rows.remove(QStringLiteral("3")).value("at").toInt(), -1);
    // Count and week totals are unchanged by the failed removal.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.weekTotals(), (QVariantMap{{"2024-19", 900.0}}));
}

QTEST_GUILESS_MAIN(TestWorklogRows)
#include "tst_worklogrows.moc"

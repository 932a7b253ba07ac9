/*
 * Drives MipsoScheduler by hand, with no timer: each test calls scheduleUpdates with a chosen pass
 * length and checks what a Recorder was handed. Under the default None method each unpaused object
 * is called once per pass, with the pass time capped at 0.1. Under Accumulated each object
 * collects pass time and is called with its own rate for every whole rate that the total strictly
 * exceeds. The tests also fix when isActiveChanged fires, which misuses warn, how pausing keeps
 * time, and how adding or removing objects from inside an update takes effect.
 */
#include "engine/ischedulable.h"
#include "engine/mipsoscheduler.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Test double that logs every step length it is given and can run an extra action inside its
// update, which the tests use to schedule or unschedule during a pass.
class Recorder : public ISchedulable
{
public:
    void scheduledUpdate(double dt) override
    {
        // The step is logged before the hook runs, so a recorder that unschedules itself during
        // its own update still counts that update.
        steps.append(dt);
        if (onUpdate)
            onUpdate();
    }

    QList<double> steps;
    std::function<void()> onUpdate;
};

// A scheduler on the accumulated method with one recorder at the given rate.
struct AccumulatedFixture
{
    // Shared set-up for the Accumulated tests; the rate is passed through unchecked, so
    // nonPositiveRateDoesNotHang can use zero or a negative value.
    explicit AccumulatedFixture(double rate)
    {
        scheduler.setSchedulingMethod(MipsoScheduler::Accumulated);
        scheduler.schedule(&recorder, rate);
    }

    MipsoScheduler scheduler { nullptr };
    Recorder recorder;
};

} // namespace

// Each slot builds its own scheduler with a null parent, so no state carries from one test to the
// next.
class TestMipsoScheduler : public QObject
{
    Q_OBJECT

private slots:
    void activeChangesAroundFirstAndLastEntry();
    void secondRegistrationIsRefused();
    void misuseWarnings_data();
    void misuseWarnings();
    void stepIsCappedAtATenth_data();
    void stepIsCappedAtATenth();
    void accumulatedMethodStepsByUpdateRate();
    void nonPositiveRateDoesNotHang_data();
    void nonPositiveRateDoesNotHang();
    void pausedEntryKeepsItsAccumulatedTime();
    void changesDuringAPassCountFromTheNextPass();
    void schedulingMethodSwitchesExistingTasks();
};

void TestMipsoScheduler::activeChangesAroundFirstAndLastEntry()
{
    MipsoScheduler scheduler(nullptr);
    Recorder first;
    Recorder second;
    // Each emission records: active flag, isActive(), isScheduled(&first).
    QList<QList<bool>> emissions;
    // The lambda samples the scheduler from inside the signal. The first emission sees isActive()
    // false and first not yet scheduled; the last sees both still true. So the signal goes out
    // before the list changes, in both directions.
    connect(&scheduler, &MipsoScheduler::isActiveChanged, this, [&](bool active) {
        emissions.append({ active, scheduler.isActive(), scheduler.isScheduled(&first) });
    });

    QVERIFY(!scheduler.isActive());
    scheduler.schedule(&first, 0.1);
    scheduler.schedule(&second, 0.1);
    scheduler.unschedule(&second);
    // Only the first schedule and the last unschedule change activity; the second entry coming and
    // going emits nothing.
    QCOMPARE(emissions, (QList<QList<bool>> { { true, false, false } }));
    QVERIFY(scheduler.isActive());
    QVERIFY(scheduler.isScheduled(&first));
    QVERIFY(!scheduler.isScheduled(&second));
    // A null pointer is never reported as scheduled.
    QVERIFY(!scheduler.isScheduled(nullptr));

    scheduler.unschedule(&first);
    QCOMPARE(emissions.size(), 2);
    QCOMPARE(emissions.last(), (QList<bool> { false, true, true }));
    QVERIFY(!scheduler.isActive());
}

void TestMipsoScheduler::secondRegistrationIsRefused()
{
    AccumulatedFixture fixture(0.05);
    MipsoScheduler& scheduler = fixture.scheduler;
    Recorder& recorder = fixture.recorder;
    // The refused call keeps the first rate. With 0.05 kept, a 0.1 pass gives one step of 0.05,
    // where a rate of 0.01 would have given several.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: Schedulable element already sheduling! Schedulable element not added!");
    scheduler.schedule(&recorder, 0.01);

    scheduler.scheduleUpdates(0.1);
    QCOMPARE(recorder.steps, QList<double> { 0.05 });
}

void TestMipsoScheduler::misuseWarnings_data()
{
    // Each row runs one operation against either an empty scheduler or one holding another
    // recorder; an empty warning means the call must stay silent.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("othersScheduled");
    QTest::addColumn<bool>("useNull");
    QTest::addColumn<QString>("warning");

    QTest::newRow("schedule null") << "schedule" << false << true
                                   << "WARNING: No schedulable element found! Schedulable element not added!";
    // On an empty scheduler, unschedule, setUpdateRate and setPauseState return without warning,
    // which failOnWarning with a catch-all pattern enforces.
    QTest::newRow("unschedule on empty") << "unschedule" << false << false << QString();
    QTest::newRow("rate on empty") << "rate" << false << false << QString();
    QTest::newRow("pause on empty") << "pause" << false << false << QString();
    QTest::newRow("unschedule null") << "unschedule" << true << true
                                     << "WARNING: No shedulable element found! Schedulable element not removed!";
    QTest::newRow("unschedule unknown") << "unschedule" << true << false
                                        << "WARNING: Schedulable element not found! Schedulable element not removed!";
    QTest::newRow("rate unknown") << "rate" << true << false
                                  << "WARNING: No shedulable element found! UpdateRate of Schedulable element not removed!";
    QTest::newRow("pause unknown") << "pause" << true << false
                                   << "WARNING: No shedulable element found! Pause state of Schedulable element not changed!";
}

void TestMipsoScheduler::misuseWarnings()
{
    QFETCH(QString, operation);
    QFETCH(bool, othersScheduled);
    QFETCH(bool, useNull);
    QFETCH(QString, warning);

    MipsoScheduler scheduler(nullptr);
    Recorder registered;
    Recorder unknown;
    if (othersScheduled)
        scheduler.schedule(&registered, 0.1);
    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    ISchedulable* target = useNull ? nullptr : &unknown;
    if (operation == QLatin1String("schedule"))
        scheduler.schedule(target, 0.1);
    else if (operation == QLatin1String("unschedule"))
        scheduler.unschedule(target);
    else if (operation == QLatin1String("rate"))
        scheduler.setUpdateRate(target, 0.2);
    else
        scheduler.setPauseState(target, true);

    // Whatever the misuse, the registered recorder is untouched. It stays scheduled, and under the
    // default method a 0.02 pass calls it once even though its rate is 0.1.
    QCOMPARE(scheduler.isActive(), othersScheduled);
    QCOMPARE(scheduler.isScheduled(&registered), othersScheduled);
    scheduler.scheduleUpdates(0.02);
    QCOMPARE(registered.steps.size(), othersScheduled ? 1 : 0);
}

void TestMipsoScheduler::stepIsCappedAtATenth_data()
{
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("expected");

    // 0.25 is over the cap and is cut to 0.1; 0.1 itself passes unchanged.
    QTest::newRow("long frame") << 0.25 << 0.1;
    QTest::newRow("exactly the cap") << 0.1 << 0.1;
    QTest::newRow("short frame") << 0.016 << 0.016;
}

void TestMipsoScheduler::stepIsCappedAtATenth()
{
    QFETCH(double, dt);
    QFETCH(double, expected);

    MipsoScheduler scheduler(nullptr);
    Recorder first;
    Recorder second;
    // The rate of 1.0 plays no part under the default method, and each recorder receives the same
    // capped length.
    scheduler.schedule(&first, 1.0);
    scheduler.schedule(&second, 1.0);
    scheduler.scheduleUpdates(dt);
    QCOMPARE(first.steps, QList<double> { expected });
    QCOMPARE(second.steps, QList<double> { expected });
}

void TestMipsoScheduler::accumulatedMethodStepsByUpdateRate()
{
    AccumulatedFixture fixture(0.05);
    MipsoScheduler& scheduler = fixture.scheduler;
    Recorder& recorder = fixture.recorder;

    // 0.1 covers one step: the remainder must exceed the rate strictly and is
    // carried over to the next pass.
    scheduler.scheduleUpdates(0.1);
    QCOMPARE(recorder.steps, QList<double> { 0.05 });
    // The 0.05 carried plus 0.02 is 0.07, which exceeds 0.05 once and leaves 0.02.
    scheduler.scheduleUpdates(0.02);
    QCOMPARE(recorder.steps, (QList<double> { 0.05, 0.05 }));
    // A long pass is capped before it is accumulated: 0.02 + 0.1 make two steps.
    scheduler.scheduleUpdates(1.0);
    QCOMPARE(recorder.steps.size(), 4);

    // Changing the rate keeps the 0.02 remainder. Adding 0.02 gives 0.04, which holds two steps of
    // 0.015625 and leaves 0.00875, and each step is handed the new rate.
    scheduler.setUpdateRate(&recorder, 0.015625);
    scheduler.scheduleUpdates(0.02);
    QCOMPARE(recorder.steps.size(), 6);
    QCOMPARE(recorder.steps.last(), 0.015625);
}

void TestMipsoScheduler::nonPositiveRateDoesNotHang_data()
{
    QTest::addColumn<double>("rate");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -0.5;
}

void TestMipsoScheduler::nonPositiveRateDoesNotHang()
{
    QFETCH(double, rate);

    // With a rate of zero or below, a single step of the capped pass time, 0.1, is expected rather
    // than an endless run of steps.
    AccumulatedFixture fixture(rate);
    MipsoScheduler& scheduler = fixture.scheduler;
    Recorder& recorder = fixture.recorder;
    scheduler.scheduleUpdates(0.25);
    QCOMPARE(recorder.steps, QList<double> { 0.1 });
}

void TestMipsoScheduler::pausedEntryKeepsItsAccumulatedTime()
{
    AccumulatedFixture fixture(0.05);
    MipsoScheduler& scheduler = fixture.scheduler;
    Recorder& recorder = fixture.recorder;

    // 0.04 is below the rate, so nothing runs yet and the 0.04 stays accumulated.
    scheduler.scheduleUpdates(0.04);
    scheduler.setPauseState(&recorder, true);
    // A paused entry is still an entry, so the scheduler stays active.
    QVERIFY(scheduler.isActive());
    for (int i = 0; i < 3; ++i)
        scheduler.scheduleUpdates(0.1);
    QVERIFY(recorder.steps.isEmpty());

    // 0.04 kept from before the pause plus 0.02 make one step.
    scheduler.setPauseState(&recorder, false);
    scheduler.scheduleUpdates(0.02);
    QCOMPARE(recorder.steps, QList<double> { 0.05 });
}

void TestMipsoScheduler::changesDuringAPassCountFromTheNextPass()
{
    MipsoScheduler scheduler(nullptr);
    Recorder leaving;
    Recorder staying;
    Recorder added;
    // In the first pass leaving removes itself and adds added. Added is not called until the
    // second pass, while staying runs in both.
    leaving.onUpdate = [&] {
        scheduler.unschedule(&leaving);
        scheduler.schedule(&added, 0.1);
    };
    scheduler.schedule(&leaving, 0.1);
    scheduler.schedule(&staying, 0.1);

    scheduler.scheduleUpdates(0.02);
    scheduler.scheduleUpdates(0.02);
    QCOMPARE(leaving.steps.size(), 1);
    QCOMPARE(staying.steps.size(), 2);
    QCOMPARE(added.steps.size(), 1);

    // An object removed by another one's update is not called later in the same
    // pass: it may be on its way to destruction.
    Recorder first;
    Recorder second;
    MipsoScheduler other(nullptr);
    first.onUpdate = [&] { other.unschedule(&second); };
    second.onUpdate = [&] { other.unschedule(&first); };
    other.schedule(&first, 0.1);
    other.schedule(&second, 0.1);
    // Whichever of the two runs first removes the other, so exactly one is called.
    other.scheduleUpdates(0.02);
    QCOMPARE(first.steps.size() + second.steps.size(), 1);
}

void TestMipsoScheduler::schedulingMethodSwitchesExistingTasks()
{
    MipsoScheduler scheduler(nullptr);
    QCOMPARE(scheduler.schedulingMethod(), int(MipsoScheduler::None));
    QSignalSpy changed(&scheduler, &MipsoScheduler::schedulingMethodChanged);
    Recorder recorder;
    scheduler.schedule(&recorder, 0.05);

    scheduler.scheduleUpdates(0.1);
    // The pass under None left nothing accumulated. Had its 0.1 been kept, the Accumulated pass
    // would see 0.2 and step three times instead of once.
    scheduler.setSchedulingMethod(MipsoScheduler::Accumulated);
    // Setting the same method again emits nothing, hence a single emission.
    scheduler.setSchedulingMethod(MipsoScheduler::Accumulated);
    QCOMPARE(changed.size(), 1);
    scheduler.scheduleUpdates(0.1);
    QCOMPARE(recorder.steps, (QList<double> { 0.1, 0.05 }));

    // Any value other than 0 behaves as None.
    scheduler.setSchedulingMethod(7);
    // The raw value is stored and returned as given, and switching to it emits
    // schedulingMethodChanged.
    QCOMPARE(scheduler.schedulingMethod(), 7);
    scheduler.scheduleUpdates(0.08);
    QCOMPARE(recorder.steps.last(), 0.08);
    QCOMPARE(changed.size(), 2);
}

QTEST_GUILESS_MAIN(TestMipsoScheduler)
#include "tst_mipsoscheduler.moc"

/*
 * Checks how ZMStepDriver turns frame times into scheduler steps and when its animation timer
 * runs. Recorder is an ISchedulable that appends each dt it receives, so tests register it with a
 * MipsoScheduler and compare the recorded list. The timer runs only while the driver is started
 * and not paused and the scheduler holds a registration, paused registrations included.
 * AnimationTimer is checked alone for how it reports elapsed milliseconds to its callback.
 */
#include "engine/animationtimer.h"
#include "engine/ischedulable.h"
#include "engine/mipsoscheduler.h"
#include "engine/zmstepdriver.h"

#include <QTest>

namespace {

class Recorder : public ISchedulable
{
public:
    void scheduledUpdate(double dt) override { steps.append(dt); }

    // Kept in call order, so steps.mid(n) isolates the entries of later frames.
    QList<double> steps;
};

} // namespace

class TestZMStepDriver : public QObject
{
    Q_OBJECT

private slots:
    void tickRunsTwoPassesOfItsTime();
    void timerRunsOnlyWhileRunningAndActive();
    void resumeAfterRegistrationWhilePaused();
    void driverWithoutScheduler();
    void animationTimerReportsElapsedTime_data();
    void animationTimerReportsElapsedTime();
    void schedulerOwnsDriver();
};

void TestZMStepDriver::tickRunsTwoPassesOfItsTime()
{
    MipsoScheduler scheduler(nullptr);
    ZMStepDriver driver(&scheduler);
    Recorder recorder;
    scheduler.schedule(&recorder, 0.1);

    // 16 ms becomes 0.016 s and is delivered twice per call, so each frame adds two entries.
    driver.scheduleUpdates(16);
    QCOMPARE(recorder.steps, (QList<double> { 0.016, 0.016 }));
    driver.scheduleUpdates(7);
    QCOMPARE(recorder.steps.mid(2), (QList<double> { 0.007, 0.007 }));

    // A long frame is capped in both passes.
    driver.scheduleUpdates(400);
    // 400 ms exceeds the 0.1 s limit this test expects, so both passes receive 0.1 rather than
    // 0.4.
    QCOMPARE(recorder.steps.mid(4), (QList<double> { 0.1, 0.1 }));
}

void TestZMStepDriver::timerRunsOnlyWhileRunningAndActive()
{
    MipsoScheduler scheduler(nullptr);
    ZMStepDriver driver(&scheduler);
    Recorder first;
    Recorder second;

    scheduler.schedule(&first, 0.1);
    // Registration alone does not start the timer while the driver has not been started.
    QCOMPARE(driver.timerState(), QAbstractAnimation::Stopped);
    scheduler.unschedule(&first);

    driver.start();
    QVERIFY(driver.isRunning());
    QCOMPARE(driver.timerState(), QAbstractAnimation::Stopped);

    scheduler.schedule(&first, 0.1);
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    scheduler.setPauseState(&first, true);
    // A paused registration still counts as something to drive, so the timer keeps running.
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    scheduler.schedule(&second, 0.1);
    scheduler.unschedule(&first);
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    scheduler.unschedule(&second);
    // Once the last registration is gone the timer pauses rather than stops, unlike the Stopped
    // state before the first registration.
    QCOMPARE(driver.timerState(), QAbstractAnimation::Paused);

    scheduler.schedule(&first, 0.1);
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    driver.pause();
    QVERIFY(!driver.isRunning());
    QCOMPARE(driver.timerState(), QAbstractAnimation::Paused);
    scheduler.unschedule(&first);
    scheduler.schedule(&first, 0.1);
    QCOMPARE(driver.timerState(), QAbstractAnimation::Paused);

    driver.resume();
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    scheduler.unschedule(&first);
    driver.start();
    // start on an empty scheduler leaves the paused timer paused.
    QCOMPARE(driver.timerState(), QAbstractAnimation::Paused);
}

void TestZMStepDriver::resumeAfterRegistrationWhilePaused()
{
    MipsoScheduler scheduler(nullptr);
    ZMStepDriver driver(&scheduler);
    Recorder recorder;

    driver.start();
    driver.pause();
    QCOMPARE(driver.timerState(), QAbstractAnimation::Stopped);
    scheduler.schedule(&recorder, 0.1);
    QCOMPARE(driver.timerState(), QAbstractAnimation::Stopped);
    QTest::qWait(50);
    QVERIFY(recorder.steps.isEmpty());

    driver.resume();
    QCOMPARE(driver.timerState(), QAbstractAnimation::Running);
    // Steps now come from the real timer; each must be positive and at most 0.1 s, whatever the
    // wall-clock gap between frames.
    QTRY_VERIFY(recorder.steps.size() >= 4);
    for (double step : std::as_const(recorder.steps))
        QVERIFY2(step > 0.0 && step <= 0.1, qPrintable(QString::number(step)));
}

void TestZMStepDriver::driverWithoutScheduler()
{
    // With no scheduler the driver still tracks its running flag, but its timer never starts and
    // scheduleUpdates returns.
    ZMStepDriver driver(nullptr);
    driver.start();
    QVERIFY(driver.isRunning());
    driver.pause();
    driver.resume();
    QVERIFY(driver.isRunning());
    QCOMPARE(driver.timerState(), QAbstractAnimation::Stopped);
    driver.scheduleUpdates(16);
}

void TestZMStepDriver::animationTimerReportsElapsedTime_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<QList<int>>("reported");

    QTest::newRow("zero is not reported") << 0 << QList<int> {};
    QTest::newRow("one frame") << 16 << QList<int> { 16 };
    // The loop is 1000 ms, so 1250 ms wraps to a loop time of 250 and only that is reported; 2000
    // ends exactly on a loop boundary and, like 0, reports nothing.
    QTest::newRow("longer than a loop") << 1250 << QList<int> { 250 };
    QTest::newRow("whole loops") << 2000 << QList<int> {};
}

void TestZMStepDriver::animationTimerReportsElapsedTime()
{
    QFETCH(int, time);
    QFETCH(QList<int>, reported);

    QList<int> calls;
    AnimationTimer timer([&calls](int elapsed) { calls.append(elapsed); });
    // -1 loops forever, so no time set here ends the animation.
    timer.setLoopCount(-1);
    QCOMPARE(timer.duration(), 1000);

    timer.setCurrentTime(time);
    QCOMPARE(calls, reported);
    // Every row leaves the loop time at 0; e.g. 1250 ms reports 250 and still reads 0 here.
    QCOMPARE(timer.currentLoopTime(), 0);
    // The next tick again reports the time since this one.
    timer.setCurrentTime(16);
    QCOMPARE(calls.last(), 16);
}

void TestZMStepDriver::schedulerOwnsDriver()
{
    auto* scheduler = new MipsoScheduler(nullptr);
    auto* driver = new ZMStepDriver(scheduler);
    // With the scheduler as parent, deleting the scheduler also deletes the started driver, which
    // the QPointer shows by turning null.
    QCOMPARE(driver->parent(), scheduler);
    QPointer<QObject> guard(driver);
    Recorder recorder;
    scheduler->schedule(&recorder, 0.1);
    driver->start();
    delete scheduler;
    QVERIFY(guard.isNull());
}

QTEST_GUILESS_MAIN(TestZMStepDriver)
#include "tst_zmstepdriver.moc"

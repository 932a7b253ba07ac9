/*
 * Tests CircularStateMachine, which steps through a ring of numStates states at stateRate steps
 * per second and reads time through a clock function given to its constructor. Fixture supplies a
 * clock that returns its own time. Fixture::after moves that time forward and calls updateState,
 * so each test sees exactly the steps the elapsed time buys, with no real waiting. The cases cover
 * stepping and progress, loop counting and stopping, reverse wraparound, the manual controls that
 * work only while paused, refused setter values and getNextState.
 */
#include "engine/circularstatemachine.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A machine on a clock that the test moves by hand.
struct Fixture
{
    // Sets the state count and rate before start(), with the clock still at 12:00.
    Fixture(int states, float rate)
    {
        machine.setNumStates(states);
        machine.setStateRate(rate);
        machine.start();
    }

    void after(int milliseconds)
    {
        now = now.addMSecs(milliseconds);
        machine.updateState();
    }

    // Declared before machine, so now is initialised before the clock lambda exists; the lambda
    // reads now on every call through this.
    QTime now { 12, 0 };
    CircularStateMachine machine { [this] { return now; } };
};

} // namespace

class TestCircularStateMachine : public QObject
{
    Q_OBJECT

private slots:
    void framesStepByElapsedTime_data();
    void framesStepByElapsedTime();
    void lastLoopStopsWithSignalsInOrder();
    void loopsZeroStopsAtTheNextLoop();
    void reverseWrapCompletesALoop();
    void withoutStatesEveryStepFinishesALoop();
    void setCurrentStateRules_data();
    void setCurrentStateRules();
    void advanceOnlyWhilePaused();
    void refusedValuesKeepTheOldOne();
    void nextState_data();
    void nextState();
};

void TestCircularStateMachine::framesStepByElapsedTime_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("state");
    QTest::addColumn<float>("progress");
    QTest::addColumn<int>("loopsFinished");

    // 250 ms at 10 states/s is 2.5 steps: state 2 with progress 0.5 towards the next.
    QTest::newRow("250 ms at rate 10") << 100 << 10.0f << 250 << 2 << 0.5f << 0;
    // 7000 ms is over 5 s, so it counts as 1000 ms: 2 steps at rate 2, with no remainder.
    QTest::newRow("a gap over 5 s counts as one second") << 100 << 2.0f << 7000 << 2 << 0.0f << 0;
    // 4000 ms at rate 2 is 8 steps; over 3 states that ends on 8 mod 3 = 2, after 2 full loops.
    QTest::newRow("4 s over 3 states at rate 2") << 3 << 2.0f << 4000 << 2 << 0.0f << 2;
    // Time going backwards moves nothing.
    QTest::newRow("negative elapsed time") << 3 << 2.0f << -1000 << 0 << 0.0f << 0;
}

void TestCircularStateMachine::framesStepByElapsedTime()
{
    QFETCH(int, states);
    QFETCH(float, rate);
    QFETCH(int, elapsed);
    QFETCH(int, state);
    QFETCH(float, progress);
    QFETCH(int, loopsFinished);

    Fixture fixture(states, rate);
    QSignalSpy loopFinished(&fixture.machine, &CircularStateMachine::loopFinished);
    fixture.after(elapsed);
    QCOMPARE(fixture.machine.getCurrentState(), state);
    // Progress is a float, so it is compared within a tolerance.
    QVERIFY(qAbs(fixture.machine.getCurrentProgress() - progress) < 1e-4f);
    QCOMPARE(loopFinished.count(), loopsFinished);
}

void TestCircularStateMachine::lastLoopStopsWithSignalsInOrder()
{
    Fixture fixture(3, 1.0f);
    // With one loop left, finishing that loop stops the machine.
    fixture.machine.setLoops(1);
    QStringList order;
    const auto record = [&](const char* name) { return [&order, name] { order.append(QLatin1String(name)); }; };
    connect(&fixture.machine, &CircularStateMachine::runningChanged, this, record("running"));
    connect(&fixture.machine, &CircularStateMachine::loopsChanged, this, record("loops"));
    connect(&fixture.machine, &CircularStateMachine::loopFinished, this, record("loopFinished"));
    connect(&fixture.machine, &CircularStateMachine::currentStateChanged, this, record("state"));

    fixture.after(1000);
    fixture.after(1000);
    QCOMPARE(fixture.machine.getCurrentState(), 2);
    order.clear();
    fixture.after(1000);
    // On the final wrap the signals come as running, loops, loopFinished, then the change of state
    // back to 0.
    QCOMPARE(order, (QStringList { "running", "loops", "loopFinished", "state" }));
    QVERIFY(!fixture.machine.getRunning());
    QCOMPARE(fixture.machine.getLoops(), 0);
    QCOMPARE(fixture.machine.getCurrentState(), 0);
    // A stopped machine ignores further elapsed time.
    fixture.after(1000);
    QCOMPARE(fixture.machine.getCurrentState(), 0);
}

void TestCircularStateMachine::loopsZeroStopsAtTheNextLoop()
{
    Fixture fixture(2, 1.0f);
    // With loops at 0 the machine finishes the current pass: still running at state 1, and stopped
    // at the wrap on the next step.
    fixture.machine.setLoops(0);
    fixture.after(1000);
    QVERIFY(fixture.machine.getRunning());
    QCOMPARE(fixture.machine.getCurrentState(), 1);
    fixture.after(1000);
    QVERIFY(!fixture.machine.getRunning());
}

void TestCircularStateMachine::reverseWrapCompletesALoop()
{
    Fixture fixture(3, 1.0f);
    fixture.machine.setReverse(true);
    fixture.machine.setLoops(2);
    QSignalSpy loopFinished(&fixture.machine, &CircularStateMachine::loopFinished);
    // Reverse from 0 steps to 2, a wrap that finishes one loop.
    fixture.after(1000);
    QCOMPARE(fixture.machine.getCurrentState(), 2);
    QCOMPARE(loopFinished.count(), 1);
    // Two more steps back reach 0 without wrapping again.
    fixture.after(2000);
    QCOMPARE(fixture.machine.getCurrentState(), 0);
    QCOMPARE(loopFinished.count(), 1);
    QVERIFY(fixture.machine.getRunning());
    // Four steps back from 0 over 3 states wrap twice.
    fixture.machine.setLoops(5);
    // Traced: 0 to 2 wraps, then 1, 0, and 2 wraps again, so two loops finish and loops drops from
    // 5 to 3.
    fixture.machine.advanceInternal(4);
    QCOMPARE(fixture.machine.getCurrentState(), 2);
    QCOMPARE(loopFinished.count(), 3);
    QCOMPARE(fixture.machine.getLoops(), 3);
    // Three steps back from 2 go to 1, 0, then 2: one wrap, so loops goes from 3 to 2.
    fixture.machine.advanceInternal(3);
    QCOMPARE(fixture.machine.getLoops(), 2);
}

void TestCircularStateMachine::withoutStatesEveryStepFinishesALoop()
{
    // With zero states every step is a wrap with no change of state.
    Fixture fixture(0, 10.0f);
    QSignalSpy loopFinished(&fixture.machine, &CircularStateMachine::loopFinished);
    QSignalSpy stateChanged(&fixture.machine, &CircularStateMachine::currentStateChanged);
    // At rate 10 a step takes 100 ms, so 100 ms, then 50 + 50 ms, give two steps and two finished
    // loops.
    fixture.after(100);
    fixture.after(50);
    fixture.after(50);
    QCOMPARE(loopFinished.count(), 2);
    QCOMPARE(stateChanged.count(), 0);
    QCOMPARE(fixture.machine.getNextState(), 0);
}

void TestCircularStateMachine::setCurrentStateRules_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("state");

    // setCurrentState works only while paused and only within 0..numStates-1; otherwise the state
    // stays 0.
    QTest::newRow("not paused") << false << 2 << 0;
    QTest::newRow("paused") << true << 2 << 2;
    QTest::newRow("past the last state") << true << 3 << 0;
    QTest::newRow("negative") << true << -1 << 0;
}

void TestCircularStateMachine::setCurrentStateRules()
{
    QFETCH(bool, paused);
    QFETCH(int, requested);
    QFETCH(int, state);

    Fixture fixture(3, 1.0f);
    fixture.machine.setPaused(paused);
    fixture.machine.setCurrentState(requested);
    QCOMPARE(fixture.machine.getCurrentState(), state);
}

void TestCircularStateMachine::advanceOnlyWhilePaused()
{
    Fixture fixture(3, 1.0f);
    // advance is ignored while the machine runs.
    fixture.machine.advance();
    QCOMPARE(fixture.machine.getCurrentState(), 0);
    fixture.machine.pause();
    // While paused, elapsed time moves nothing.
    fixture.after(5000);
    QCOMPARE(fixture.machine.getCurrentState(), 0);
    fixture.machine.advance();
    QCOMPARE(fixture.machine.getCurrentState(), 1);
    // After stop, advance is ignored again.
    fixture.machine.stop();
    fixture.machine.advance();
    QCOMPARE(fixture.machine.getCurrentState(), 1);
    fixture.machine.resume();
    // restart returns to state 0 and runs again.
    fixture.machine.restart();
    QCOMPARE(fixture.machine.getCurrentState(), 0);
    QVERIFY(fixture.machine.getRunning());
}

void TestCircularStateMachine::refusedValuesKeepTheOldOne()
{
    Fixture fixture(3, 2.0f);
    QSignalSpy numStatesChanged(&fixture.machine, &CircularStateMachine::numStatesChanged);
    QSignalSpy rateChanged(&fixture.machine, &CircularStateMachine::stateRateChanged);
    QSignalSpy loopsChanged(&fixture.machine, &CircularStateMachine::loopsChanged);
    // Negative state counts and rates are refused. loops refuses -2 and keeps its -1, so no change
    // signal fires at all.
    fixture.machine.setNumStates(-1);
    fixture.machine.setStateRate(-1.0f);
    fixture.machine.setLoops(-2);
    QCOMPARE(fixture.machine.getNumStates(), 3);
    QCOMPARE(fixture.machine.getStateRate(), 2.0f);
    QCOMPARE(fixture.machine.getLoops(), -1);
    QCOMPARE(numStatesChanged.count() + rateChanged.count() + loopsChanged.count(), 0);
}

void TestCircularStateMachine::nextState_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("next");

    QTest::newRow("forward") << false << 1 << 2;
    // Forward from the last state, 3, wraps to 0.
    QTest::newRow("forward wraps") << false << 3 << 0;
    QTest::newRow("reverse") << true << 2 << 1;
    // Reverse from 0 wraps to the last state, 3.
    QTest::newRow("reverse wraps") << true << 0 << 3;
}

void TestCircularStateMachine::nextState()
{
    QFETCH(bool, reverse);
    QFETCH(int, state);
    QFETCH(int, next);

    Fixture fixture(4, 1.0f);
    fixture.machine.setReverse(reverse);
    // Pausing is needed for setCurrentState to be accepted.
    fixture.machine.pause();
    fixture.machine.setCurrentState(state);
    QCOMPARE(fixture.machine.getNextState(), next);
}

QTEST_MAIN(TestCircularStateMachine)
#include "tst_circularstatemachine.moc"

/*
 * Drives a TypeWriterItem created from QML and checks how its text grows, pauses, clears and
 * finishes. Fixture builds the item through a QQmlComponent and then runs the item's update step
 * by direct calls, one per simulated tick, instead of waiting on its timer. initTestCase must
 * register the type before any Fixture is built, because the inline QML imports that module. The
 * last test builds the item in plain C++ to check its behaviour before completion.
 */
#include "engine/typewriteritem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

// Matched verbatim by QTest::ignoreMessage, so if the item's warning text changes, the expected
// message never arrives and beforeCompletionOnlyStores fails.
const char* const NoTimerWarning = "TypeWriterItem: The timer of this item was not available. The function "
                                   "completed() may not be called before from the system.";

// A type writer declared in QML; its timer ticks are driven by hand.
struct Fixture
{
    explicit Fixture(const QByteArray& declaration)
    {
        QQmlComponent component(&engine);
        // The declaration is spliced into the item's body, e.g. typeDelay: 50; textSource: "Hi"
        // sets both properties before completion; an empty declaration keeps the defaults.
        component.setData("import TypeWriterTest\nTypeWriterItem {" + declaration + "}", QUrl());
        // Created through the component, the item is completed and owns a QTimer child, which a
        // plain C++ construction lacks, as beforeCompletionOnlyStores checks; writer takes
        // ownership of the result.
        writer.reset(qobject_cast<TypeWriterItem*>(component.create()));
    }

    QTimer* timer() const { return writer->findChild<QTimer*>(); }

    // Invoked by name in the same thread, the call runs at once, so each test decides exactly when
    // a character is typed.
    void tick() { QMetaObject::invokeMethod(writer.get(), "updateTypeWriter"); }

    // Declared before writer so that, with members destroyed in reverse order, the item goes
    // before the engine that created it.
    QQmlEngine engine;
    std::unique_ptr<TypeWriterItem> writer;
};

} // namespace

class TestTypeWriterItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typesOneCharacterPerTick();
    void pauseAndStartResume();
    void stopClearsAndStartsOver();
    void zeroDelayShowsAllAtOnce();
    void emptySourceFinishesOnTheFirstTick();
    void newSourceStopsWithoutStarting();
    void beforeCompletionOnlyStores();
};

void TestTypeWriterItem::initTestCase()
{
    qmlRegisterType<TypeWriterItem>("TypeWriterTest", 1, 0, "TypeWriterItem");
}

void TestTypeWriterItem::typesOneCharacterPerTick()
{
    // A declaration of the text and the delay is the intended use and warns of nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^TypeWriterItem:")));
    Fixture fixture("typeDelay: 50; textSource: \"Hi\"");
    QVERIFY(fixture.writer->running());
    QVERIFY(fixture.timer()->isActive());
    QCOMPARE(fixture.timer()->interval(), 50);

    QSignalSpy textChanged(fixture.writer.get(), &TypeWriterItem::typeWriterTextChanged);
    QSignalSpy finished(fixture.writer.get(), &TypeWriterItem::typeWriterFinished);
    QSignalSpy runningChanged(fixture.writer.get(), &TypeWriterItem::runningChanged);
    fixture.tick();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("H"));
    fixture.tick();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("Hi"));
    QCOMPARE(finished.count(), 0);
    // With "Hi" fully shown, this third tick finds nothing left: it emits typeWriterFinished once,
    // stops running and the timer, and empties the text, while textChanged stays at the two typed
    // steps.
    fixture.tick();
    QCOMPARE(finished.count(), 1);
    QVERIFY(fixture.writer->finished());
    QVERIFY(!fixture.writer->running());
    QCOMPARE(runningChanged.count(), 1);
    QVERIFY(!fixture.timer()->isActive());
    QCOMPARE(fixture.writer->typeWriterText(), QString());
    QCOMPARE(textChanged.count(), 2);

    // The same text again changes nothing; start types it anew.
    fixture.writer->setTextSource(QStringLiteral("Hi"));
    QVERIFY(fixture.writer->finished());
    fixture.writer->start();
    fixture.tick();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("H"));
    QVERIFY(!fixture.writer->finished());
}

void TestTypeWriterItem::pauseAndStartResume()
{
    Fixture fixture("textSource: \"Hi\"");
    fixture.tick();
    // pause keeps the text typed so far and stops the timer; the following start continues with
    // the next character rather than from the beginning.
    fixture.writer->pause();
    QVERIFY(!fixture.writer->running());
    QVERIFY(!fixture.timer()->isActive());
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("H"));
    fixture.writer->start();
    QVERIFY(fixture.writer->running());
    fixture.tick();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("Hi"));
}

void TestTypeWriterItem::stopClearsAndStartsOver()
{
    Fixture fixture("textSource: \"Hi\"");
    fixture.tick();
    QSignalSpy textChanged(fixture.writer.get(), &TypeWriterItem::typeWriterTextChanged);
    // Unlike pause, stop empties the text with one change signal, so the next start types from the
    // first character.
    fixture.writer->stop();
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(fixture.writer->typeWriterText(), QString());
    QVERIFY(!fixture.writer->running());
    fixture.writer->start();
    fixture.tick();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("H"));
}

void TestTypeWriterItem::zeroDelayShowsAllAtOnce()
{
    Fixture fixture("textSource: \"Hello\"");
    fixture.writer->stop();
    QSignalSpy finished(fixture.writer.get(), &TypeWriterItem::typeWriterFinished);
    // A delay of 0 skips ticking: setting it shows the whole source at once and finishes, and a
    // later start does the same without activating the timer.
    fixture.writer->setTypeDelay(0);
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("Hello"));
    QCOMPARE(finished.count(), 1);
    fixture.writer->stop();
    fixture.writer->start();
    QCOMPARE(fixture.writer->typeWriterText(), QStringLiteral("Hello"));
    QCOMPARE(finished.count(), 2);
    QVERIFY(!fixture.timer()->isActive());
    QVERIFY(!fixture.writer->running());
}

void TestTypeWriterItem::emptySourceFinishesOnTheFirstTick()
{
    // An empty declaration leaves textSource empty, yet the item still starts running and needs
    // one tick to finish.
    Fixture fixture("");
    QVERIFY(fixture.writer->running());
    QSignalSpy finished(fixture.writer.get(), &TypeWriterItem::typeWriterFinished);
    fixture.tick();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!fixture.writer->running());
}

void TestTypeWriterItem::newSourceStopsWithoutStarting()
{
    Fixture fixture("");
    QSignalSpy sourceChanged(fixture.writer.get(), &TypeWriterItem::textSourceChanged);
    // A new source emits textSourceChanged and leaves the item stopped; a later delay change only
    // sets the timer's interval.
    fixture.writer->setTextSource(QStringLiteral("Next"));
    QCOMPARE(sourceChanged.count(), 1);
    QVERIFY(!fixture.writer->running());
    QVERIFY(!fixture.timer()->isActive());
    fixture.writer->setTypeDelay(30);
    QVERIFY(!fixture.timer()->isActive());
    QCOMPARE(fixture.timer()->interval(), 30);
}

void TestTypeWriterItem::beforeCompletionOnlyStores()
{
    // Built without QML, the item has no timer: start warns, setTextSource only stores the value,
    // and pause and stop leave it not running.
    TypeWriterItem writer;
    QTest::ignoreMessage(QtWarningMsg, NoTimerWarning);
    writer.start();
    writer.setTextSource(QStringLiteral("Later"));
    writer.pause();
    writer.stop();
    QCOMPARE(writer.textSource(), QStringLiteral("Later"));
    QVERIFY(!writer.running());
    QVERIFY(!writer.findChild<QTimer*>());
}

QTEST_MAIN(TestTypeWriterItem)
#include "tst_typewriteritem.moc"

// The native object bridge on the desktop: calls and properties of a wrapped
// QObject from script, result handlers, class handles without classes, and the
// helpers for script errors and the GUI thread.
#include "runtime/bridge/nativeclassbridge.h"
#include "runtime/bridge/utils.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTest>
#include <QThread>

// A QObject for the bridge to wrap. `title` is declared with MEMBER, so property reads and writes
// through the meta-object go straight to the field. `five` keeps every parameter value it
// receives, so tests can inspect what script passed in.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)

public:
    // getProperty('title') in properties() expects this starting value before anything is set.
    QString title = "native";
    // Holds one entry per call of five, in call order; callMethod reads indexes 0 and 1.
    QList<QJSValue> received;

    // Script can reach this through the meta-object because it is Q_INVOKABLE. It returns 5
    // whatever it is given, so a script result of 5 shows the call got to the target.
    Q_INVOKABLE QVariant five(const QJSValue& parameters)
    {
        received << parameters;
        return 5;
    }
};

// init builds a fresh engine and target for every test function, and cleanup deletes them, so no
// state carries over between tests.
class tst_NativeObjectBridge : public QObject
{
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    // The test owns this, not the engine. unknownMethodOrGoneObjectIsUndefined deletes it early
    // and sets it to null, which makes cleanup's delete do nothing.
    Target* m_target = nullptr;

    // Scripts are evaluated under the file name "handler.js", which the warning pattern in
    // resultHandler depends on. Script errors are logged and still returned, so a test compares
    // against the error value instead of stopping.
    QJSValue run(const QString& script)
    {
        const QJSValue result = m_engine->evaluate(script, "handler.js");
        if (result.isError())
            qWarning() << "script failed:" << result.toString();
        return result;
    }

private slots:
    // Wraps the same target in both bridge types and publishes them to scripts as the globals
    // `bridge` and `nativeClass`.
    void init()
    {
        m_engine = new QQmlEngine;
        m_target = new Target;
        auto* bridge = new NativeObjectBridge(m_target, m_engine);
        auto* nativeClass = new NativeClassBridge(m_target, m_engine);
        // Gives each bridge the root context, so a qmlContext or qmlEngine lookup on the bridge
        // finds m_engine.
        QQmlEngine::setContextForObject(bridge, m_engine->rootContext());
        QQmlEngine::setContextForObject(nativeClass, m_engine->rootContext());
        m_engine->globalObject().setProperty("bridge", m_engine->newQObject(bridge));
        m_engine->globalObject().setProperty("nativeClass", m_engine->newQObject(nativeClass));
    }

    void cleanup()
    {
        delete m_engine;
        delete m_target;
    }

    // With no parameter argument, the target still receives an array, of length 0.
    void callMethod()
    {
        QCOMPARE(run("bridge.callMethod('five')").toInt(), 5);
        QCOMPARE(m_target->received.size(), 1);
        QVERIFY(m_target->received[0].isArray());
        QCOMPARE(m_target->received[0].property("length").toInt(), 0);

        // The thread asked for (1, UiThread) is accepted and the call runs here.
        QCOMPARE(run("bridge.callMethod('five', [1, 'a'], 1)").toInt(), 5);
        // The second call is appended at index 1, and its element 1 is the string 'a'.
        QCOMPARE(m_target->received[1].property(1).toString(), QString("a"));
    }

    // The handler gets the call's result and has already run once by the time callMethod returns:
    // the script yields [5, 1, 5] for result, handler count and handled value.
    void resultHandler()
    {
        QCOMPARE(run("var got = []; var r = bridge.callMethod('five', [], 0, function(v) { got.push(v) }); "
                     "[r, got.length, got[0]]").toVariant().toList(),
                 QVariantList({5, 1, 5}));
        // Not callable: ignored.
        QCOMPARE(run("bridge.callMethod('five', [], 2, 42)").toInt(), 5);
        // A handler that throws is reported as one warning; the call still answers.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(file:)?handler\\.js:2: TypeError - .+$"));
        QCOMPARE(run("bridge.callMethod('five', [], 0, function(v) {\n null.x })").toInt(), 5);
    }

    // An unknown method produces Qt's own invokeMethod warning and undefined. Once the target is
    // deleted, calls and property reads also give undefined.
    void unknownMethodOrGoneObjectIsUndefined()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QMetaObject::invokeMethod: No such method.*missing"));
        QVERIFY(run("bridge.callMethod('missing')").isUndefined());
        delete m_target;
        // Set to null so that cleanup does not delete the target a second time.
        m_target = nullptr;
        QVERIFY(run("bridge.callMethod('five')").isUndefined());
        QVERIFY(run("bridge.getProperty('title')").isUndefined());
        // Nothing is returned to compare; the test only requires that writing to a deleted target
        // completes without crashing.
        run("bridge.setProperty('title', 'x')");
    }

    void properties()
    {
        QCOMPARE(run("bridge.getProperty('title')").toString(), QString("native"));
        // A name the object has never had reads as undefined, not as an empty value.
        QVERIFY(run("bridge.getProperty('neverSet')").isUndefined());
        run("bridge.setProperty('title', 'changed'); bridge.setProperty('extra', {a: 1})");
        QCOMPARE(m_target->title, QString("changed"));
        // 'extra' is not declared, so it becomes a dynamic property; the JS object is stored as a
        // map and reads back in script as an object with a field `a`.
        QCOMPARE(m_target->property("extra").toMap().value("a").toInt(), 1);
        QCOMPARE(run("bridge.getProperty('extra').a").toInt(), 1);
    }

    // There are no native classes here. getClass and getStaticProperty give undefined,
    // callStaticMethod still reaches the target's five, and newInstance gives undefined but calls
    // its handler once with a single undefined argument: calls becomes [1, undefined], so the list
    // is [undefined, 2, 1, undefined].
    void noNativeClasses()
    {
        QVERIFY(run("bridge.getClass()").isUndefined());
        QVERIFY(run("nativeClass.getStaticProperty('x')").isUndefined());
        QCOMPARE(run("nativeClass.callStaticMethod('five')").toInt(), 5);
        QCOMPARE(run("var calls = []; var r = nativeClass.newInstance([1], 'initWithX:', 1, "
                     "function() { calls.push(arguments.length, arguments[0]) }); [r, calls.length, calls[0], calls[1]]")
                     .toVariant().toList(),
                 QVariantList({QVariant(), 2, 1, QVariant()}));
        // A handler that is not callable, or no arguments at all, still answers undefined instead
        // of throwing.
        QVERIFY(run("nativeClass.newInstance([], '', 0, 'not callable')").isUndefined());
        QVERIFY(run("nativeClass.newInstance()").isUndefined());
    }

    // failOnWarning makes the non-errors pass only if they produce no warning at all. A plain
    // object with fileName and message, and a number, both give false. A real RangeError gives
    // true and exactly one warning of the form "file:line: Name - message".
    void checkQmlError()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(Utils::checkQmlError(m_engine->evaluate("({fileName: 'a', message: 'b'})")), false);
        QCOMPARE(Utils::checkQmlError(QJSValue(3)), false);
        QJSValue error = m_engine->evaluate("new RangeError('too far')", "range.js", 7);
        // fileName and lineNumber are set explicitly so the warning text is exactly "range.js:7".
        error.setProperty("fileName", "range.js");
        error.setProperty("lineNumber", 7);
        QTest::ignoreMessage(QtWarningMsg, "range.js:7: RangeError - too far");
        QCOMPARE(Utils::checkQmlError(error), true);
    }

    // On the GUI thread the function runs straight away, so runs is 1 immediately. From a worker
    // thread it is handed to the application's thread: the worker finishes without waiting for it,
    // it runs once while events are processed, and it runs on the application's thread.
    void callOnQtThread()
    {
        int runs = 0;
        Utils::callOnQtThread([&] { ++runs; });
        QCOMPARE(runs, 1);

        QThread* ranOn = nullptr;
        QThread* worker = QThread::create([&] {
            Utils::callOnQtThread([&] {
                ranOn = QThread::currentThread();
                ++runs;
            });
        });
        worker->start();
        worker->wait();
        // wait() does not process this thread's events, so the handed-over call cannot have run
        // yet.
        QCOMPARE(runs, 1);
        QTRY_COMPARE(runs, 2);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
        QCoreApplication::processEvents();
        // A further round of events must not run it a second time.
        QCOMPARE(runs, 2);
        // QThread::create returns a thread with no parent, so it is deleted here once it has
        // finished.
        delete worker;
    }
};

QTEST_MAIN(tst_NativeObjectBridge)
#include "tst_nativeobjectbridge.moc"

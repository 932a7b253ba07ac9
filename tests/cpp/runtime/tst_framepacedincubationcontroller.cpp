#include "runtime/daxumapplication.h"
#include "runtime/framepacedincubationcontroller.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Counts the objects made; while the third is made it reports a swapped frame of the
// window and queues a call, which notes how many objects existed when it ran.
class Probe : public QObject
{
    Q_OBJECT

public:
    explicit Probe(QQuickWindow* window)
        : m_window(window)
    {
    }

    Q_INVOKABLE void objectMade()
    {
        ++made;
        if (made != 3)
            return;
        emit m_window->frameSwapped();
        QMetaObject::invokeMethod(this, [this] { madeWhenQueuedCallRan = made; }, Qt::QueuedConnection);
    }

    int made = 0;
    int madeWhenQueuedCallRan = -1;

private:
    QQuickWindow* m_window;
};

} // namespace

class TestFramePacedIncubationController : public QObject
{
    Q_OBJECT

private slots:
    void swappedFrameEndsTheSlice();
    void windowKeepsTheApplicationsController();
};

// Objects that are quick to make would all fit in one slice; a frame swapped while
// they are made hands the thread back at once, so what was queued with the frame is
// handled before the next object.
void TestFramePacedIncubationController::swappedFrameEndsTheSlice()
{
    QQuickWindow window;
    QQmlEngine engine;
    engine.setIncubationController(new FramePacedIncubationController(&engine));
    Probe probe(&window);
    engine.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { Component.onCompleted: probe.objectMade() }", QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    constexpr int count = 40;
    std::vector<std::unique_ptr<QQmlIncubator>> incubators;
    for (int i = 0; i < count; ++i) {
        incubators.push_back(std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous));
        component.create(*incubators.back());
    }
    QCOMPARE(probe.made, 0);
    QTRY_COMPARE(probe.made, count);
    QCOMPARE(probe.madeWhenQueuedCallRan, 3);
    for (const auto& incubator : incubators)
        delete incubator->object();
}

// The SDK sets the controller up before the main document loads; its window, which
// would install its own where the engine has none, leaves it in place.
void TestFramePacedIncubationController::windowKeepsTheApplicationsController()
{
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    engine.loadData("import QtQuick\nWindow { width: 100; height: 100 }");
    QCOMPARE(engine.rootObjects().size(), 1);
    QVERIFY(dynamic_cast<FramePacedIncubationController*>(engine.incubationController()));
}

QTEST_MAIN(TestFramePacedIncubationController)
#include "tst_framepacedincubationcontroller.moc"

// Native view items: the draw timer follows visibility and updatesPerSecond, and a
// binding announces its view.
#include "runtime/bridge/nativeobjectbridge.h"
#include "runtime/nativeview/dynamicnativeviewitem.h"
#include "runtime/nativeview/nativeviewbinding.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_NativeViews : public QObject
{
    Q_OBJECT

private slots:
    // The interval is 1000 / updatesPerSecond in integer division: 60 gives 16, 30 gives 33, 1000
    // gives 1. Zero or a negative rate stops the timer, and the interval column is then not
    // checked.
    void drawTimer_data()
    {
        QTest::addColumn<int>("updatesPerSecond");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::newRow("60") << 60 << true << 16;
        QTest::newRow("30") << 30 << true << 33;
        QTest::newRow("1000") << 1000 << true << 1;
        QTest::newRow("0 draws nothing") << 0 << false << -1;
        QTest::newRow("negative draws nothing") << -5 << false << -1;
    }

    // The item's only QTimer child is found with findChild, and it is already running after
    // construction. The setter runs twice; with 60 nothing is emitted, so 60 is the starting rate,
    // and any other rate emits once, on the first call only.
    void drawTimer()
    {
        QFETCH(int, updatesPerSecond);
        QFETCH(bool, running);
        QFETCH(int, interval);
        NativeQmlItem item;
        auto* timer = item.findChild<QTimer*>();
        QVERIFY(timer->isActive());
        QSignalSpy changed(&item, &NativeQmlItem::updatesPerSecondChanged);
        item.setUpdatesPerSecond(updatesPerSecond);
        item.setUpdatesPerSecond(updatesPerSecond);
        QCOMPARE(changed.size(), updatesPerSecond == 60 ? 0 : 1);
        QCOMPARE(timer->isActive(), running);
        if (running)
            QCOMPARE(timer->interval(), interval);
    }

    // While the item is hidden the timer is stopped, and changing the rate does not start it.
    // Showing the item starts it with the interval from the latest rate: 30 gives 33.
    void drawTimerFollowsVisibility()
    {
        DynamicNativeViewItem item;
        item.setVisible(false);
        auto* timer = item.findChild<QTimer*>();
        QVERIFY(!timer->isActive());
        item.setUpdatesPerSecond(30);
        QVERIFY(!timer->isActive());
        item.setVisible(true);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 33);
    }

    // The first bridge emits viewChanged and then viewCreated, in that order. Moving to another
    // bridge emits only viewChanged, and setting the same bridge again emits nothing, for 2
    // changes and 1 creation in all.
    void bindingAnnouncesItsView()
    {
        QObject first, second;
        NativeObjectBridge firstView(&first, nullptr);
        NativeObjectBridge secondView(&second, nullptr);
        NativeViewBinding binding;
        QSignalSpy changed(&binding, &NativeViewBinding::viewChanged);
        QSignalSpy created(&binding, &NativeViewBinding::viewCreated);
        QList<QByteArray> order;
        connect(&binding, &NativeViewBinding::viewChanged, this, [&] { order << "changed"; });
        connect(&binding, &NativeViewBinding::viewCreated, this, [&] { order << "created"; });

        binding.setViewBridge(&firstView);
        QCOMPARE(order, QList<QByteArray>({"changed", "created"}));
        binding.setViewBridge(&secondView);
        binding.setViewBridge(&secondView);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(created.size(), 1);
        QCOMPARE(binding.viewBridge(), &secondView);
    }

    // The class name signal fires only on a change, and it carries the new name.
    void viewClassName()
    {
        NativeViewBinding binding;
        QSignalSpy changed(&binding, &NativeViewBinding::viewClassNameChanged);
        binding.setViewClassName("BannerView");
        binding.setViewClassName("BannerView");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("BannerView"));
    }
};

QTEST_MAIN(tst_NativeViews)
#include "tst_nativeviews.moc"

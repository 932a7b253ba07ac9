/*
 * Checks that PropertyFanout writes one value to a named property on each object it holds, but
 * only while it is active and once a value has been set. A value set while inactive is kept and
 * written when the fan-out becomes active again, and an object added while active gets the current
 * value at once. Strings are converted to the property's type, and unfit or repeated objects are
 * refused. Destroyed objects are skipped both by writes and by firstTarget().
 */
#include "engine/propertyfanout.h"

#include <QColor>
#include <QTest>

#include <memory>

namespace {

// An object with the properties a fan-out writes.
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(QColor tint MEMBER tint)

public:
    // Starts at 1 so an untouched holder can be told apart from one that got a write.
    double size = 1;
    QColor tint;
};

} // namespace

class TestPropertyFanout : public QObject
{
    Q_OBJECT

private slots:
    // Writes happen only while active and with a value set; an object let go keeps
    // its last value.
    void writesOnlyWhileActiveAndSet()
    {
        PropertyFanout fanout;
        fanout.setProperty(QStringLiteral("size"));
        Holder first, second;
        QVERIFY(fanout.addTarget(&first));
        QVERIFY(fanout.addTarget(&second));
        fanout.setActive(true);
        // Activating without a value writes nothing, so the default stays.
        QCOMPARE(first.size, 1.0);

        fanout.setValue(5.0);
        QCOMPARE(first.size, 5.0);
        QCOMPARE(second.size, 5.0);

        fanout.setActive(false);
        // Stored while inactive but not written, so second still holds 5.
        fanout.setValue(6.0);
        QCOMPARE(second.size, 5.0);
        QVERIFY(fanout.removeTarget(&second));
        // Reactivating writes the stored 6 to first only; second was removed and keeps 5.
        fanout.setActive(true);
        QCOMPARE(first.size, 6.0);
        QCOMPARE(second.size, 5.0);

        Holder late;
        QVERIFY(fanout.addTarget(&late));
        QCOMPARE(late.size, 6.0);
    }

    void textBecomesTheTargetsType()
    {
        PropertyFanout fanout;
        fanout.setProperty(QStringLiteral("tint"));
        fanout.setActive(true);
        Holder holder;
        fanout.addTarget(&holder);
        fanout.setValue(QStringLiteral("#ff0000"));
        QCOMPARE(holder.tint, QColor(Qt::red));
    }

    void refusesTwiceAddedAndUnfitObjects()
    {
        PropertyFanout fanout;
        fanout.setProperty(QStringLiteral("size"));
        Holder holder;
        QObject plain;
        QVERIFY(fanout.addTarget(&holder));
        QVERIFY(!fanout.addTarget(&holder));
        // A plain QObject has no "size" property, so it is refused.
        QVERIFY(!fanout.addTarget(&plain));
        QVERIFY(!fanout.addTarget(nullptr));
        QVERIFY(!fanout.removeTarget(&plain));
    }

    // A destroyed object is passed over, by writes and as the first object.
    void destroyedObjectsArePassedOver()
    {
        PropertyFanout fanout;
        fanout.setProperty(QStringLiteral("size"));
        auto gone = std::make_unique<Holder>();
        Holder kept;
        fanout.addTarget(gone.get());
        fanout.addTarget(&kept);
        QCOMPARE(fanout.firstTarget(), gone.get());
        gone.reset();
        // The destroyed object is skipped, so kept is now the first.
        QCOMPARE(fanout.firstTarget(), &kept);
        fanout.setActive(true);
        fanout.setValue(3.0);
        QCOMPARE(kept.size, 3.0);
        fanout.removeTarget(&kept);
        QCOMPARE(fanout.firstTarget(), nullptr);
    }
};

QTEST_MAIN(TestPropertyFanout)
#include "tst_propertyfanout.moc"

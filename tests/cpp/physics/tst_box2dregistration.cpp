/*
 * Checks the QML registration of the physics types: registerPhysicsTypes runs once for the test
 * case, then each test compiles inline QML through create in an engine of its own. The tests cover
 * both module names and their versions, the reasons given for uncreatable types, and the Box2D
 * singleton shared across engines together with its default world.
 */
#include "physicsscene.h"

namespace {

// Compiles and creates source in engine; the object is null on failure, and error, when given,
// receives the component's error string.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source, QString* error = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (error)
        *error = component.errorString();
    return object;
}

} // namespace

class TestBox2DRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerPhysicsTypes(); }
    void bothModulesGiveTheSameTypes();
    void uncreatableTypesGiveTheirReason_data();
    void uncreatableTypesGiveTheirReason();
    void singletonIsOneObjectWithTheDefaultWorld();
};

void TestBox2DRegistration::bothModulesGiveTheSameTypes()
{
    QQmlEngine engine;
    // Mipso 2.0 and Daxum 4.0 both give the same World type.
    auto mipso = create(engine, "import Mipso 2.0\nWorld { running: false }");
    auto daxum = create(engine, "import Daxum 4.0\nWorld { running: false }");
    QVERIFY(qobject_cast<Box2DWorld*>(mipso.get()));
    QVERIFY(qobject_cast<Box2DWorld*>(daxum.get()));
    QString error;
    // The Mipso name has no version 4.0, so this must fail with an error.
    QVERIFY(!create(engine, "import Mipso 4.0\nWorld {}", &error));
    QVERIFY2(!error.isEmpty(), qPrintable(error));
    // Profile can't be created from QML under Daxum either.
    QVERIFY(!create(engine, "import Daxum 4.0\nItem { Profile {} }"));
}

void TestBox2DRegistration::uncreatableTypesGiveTheirReason_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Profile") << QByteArray("Profile") << "Property group of World";
    QTest::newRow("Fixture") << QByteArray("Fixture") << "Base type for Box, Circle etc.";
    QTest::newRow("Joint") << QByteArray("Joint") << "Base type for DistanceJoint, RevoluteJoint etc.";
    QTest::newRow("Contact") << QByteArray("Contact") << "Contact class";
}

void TestBox2DRegistration::uncreatableTypesGiveTheirReason()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, reason);
    QQmlEngine engine;
    QString error;
    // The type is created inside a QtObject property, so the failure comes from that type alone
    // and carries its registered reason.
    QVERIFY(!create(engine, "import QtQml\nimport Mipso 2.0\nQtObject { property var x: " + type + " {} }", &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestBox2DRegistration::singletonIsOneObjectWithTheDefaultWorld()
{
    QQmlEngine first;
    QQmlEngine second;
    const QByteArray reader = "import QtQml\nimport Mipso 2.0\nQtObject { property var box2d: Box2D; property var world: Box2D.defaultWorld }";
    auto one = create(first, reader);
    auto two = create(second, reader);
    // The same singleton object comes back in two engines.
    QCOMPARE(one->property("box2d").value<QObject*>(), two->property("box2d").value<QObject*>());
    QCOMPARE(one->property("world").value<QObject*>(), Box2DWorld::emptyWorld());
    // The empty world has no QML context of its own.
    QVERIFY(!qmlContext(Box2DWorld::emptyWorld()));

    auto world = create(first, "import Mipso 2.0\nWorld { running: false }");
    // A created World becomes the default.
    QCOMPARE(Box2DStatic::instance()->defaultWorld(), world.get());
    // Clearing the default falls back to the empty world, never to null.
    Box2DStatic::instance()->setDefaultWorld(nullptr);
    QCOMPARE(Box2DWorld::defaultWorld(), Box2DWorld::emptyWorld());
}

QTEST_MAIN(TestBox2DRegistration)
#include "tst_box2dregistration.moc"

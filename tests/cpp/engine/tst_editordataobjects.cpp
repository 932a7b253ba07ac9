/*
 * Tests EditorDataObjects, which turns a string of QML property declarations into a new QObject
 * with those properties, parented to the caller's object. The tests read each property's type back
 * through the meta-object and check that separate calls give separate objects holding separate
 * values. They also check that declarations which fail to compile give null and leave the parent
 * with no child.
 */
#include "engine/editordataobjects.h"

#include <QColor>
#include <QPointF>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

class TestEditorDataObjects : public QObject
{
    Q_OBJECT

private slots:
    // Each declaration becomes a property of its kind, which the editor later reads
    // back to choose the delegate; the object belongs to the given parent.
    void propertiesTakeTheirDeclaredKinds()
    {
        QQmlEngine engine;
        EditorDataObjects objects(&engine);
        QObject parent;
        QObject* data = objects.create(QStringLiteral("property url image; property point spot; property color tint; "
                                                      "property bool shown; property string name; property var size"),
                                       &parent);
        QVERIFY(data);
        QCOMPARE(data->parent(), &parent);
        // With C++ ownership the QML engine never deletes the object; its parent does.
        QCOMPARE(QQmlEngine::objectOwnership(data), QQmlEngine::CppOwnership);
        const auto kind = [data](const char* name) {
            const QMetaObject* meta = data->metaObject();
            return meta->property(meta->indexOfProperty(name)).metaType();
        };
        QCOMPARE(kind("image"), QMetaType::fromType<QUrl>());
        QCOMPARE(kind("spot"), QMetaType::fromType<QPointF>());
        QCOMPARE(kind("tint"), QMetaType::fromType<QColor>());
        QCOMPARE(kind("shown"), QMetaType::fromType<bool>());
        QCOMPARE(kind("name"), QMetaType::fromType<QString>());
        QCOMPARE(kind("size"), QMetaType::fromType<QVariant>());
        // A colour string is accepted by a color property and stored as a QColor.
        QVERIFY(data->setProperty("tint", QStringLiteral("#ff0000")));
        QCOMPARE(data->property("tint").value<QColor>(), QColor(Qt::red));
    }

    // The same declarations give separate objects; other declarations other properties.
    void eachCallMakesItsOwnObject()
    {
        QQmlEngine engine;
        EditorDataObjects objects(&engine);
        QObject parent;
        const QString declarations = QStringLiteral("property var size");
        QObject* first = objects.create(declarations, &parent);
        QObject* second = objects.create(declarations, &parent);
        QVERIFY(first && second);
        QVERIFY(first != second);
        first->setProperty("size", 4);
        // Setting size on one object leaves the other's unset, so the two share no storage.
        QVERIFY(!second->property("size").isValid());
        QObject* other = objects.create(QStringLiteral("property bool shown"), &parent);
        QVERIFY(other);
        QVERIFY(other->metaObject()->indexOfProperty("shown") >= 0);
        // Each object has only the properties of its own declarations.
        QCOMPARE(other->metaObject()->indexOfProperty("size"), -1);
        QCOMPARE(first->metaObject()->indexOfProperty("shown"), -1);
    }

    void declarationsThatDoNotCompileGiveNothing()
    {
        QQmlEngine engine;
        EditorDataObjects objects(&engine);
        QObject parent;
        // The failed compile prints a warning that mentions ItemEditorData, and no object is
        // created, so the parent keeps no child.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ItemEditorData")));
        QCOMPARE(objects.create(QStringLiteral("property nokind size"), &parent), nullptr);
        QVERIFY(parent.children().isEmpty());
    }
};

QTEST_MAIN(TestEditorDataObjects)
#include "tst_editordataobjects.moc"

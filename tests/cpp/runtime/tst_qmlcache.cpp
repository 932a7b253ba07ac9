/*
 * Checks, through Qt's private QML headers, that every .qml, .js and .mjs resource under :/qml and
 * :/compiled has a compilation unit registered at build time. It also checks that a component the
 * engine loads from qrc takes that very unit instead of compiling the source again.
 */
#include "runtime/daxumapplication.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>

#include <private/qqmlcomponent_p.h>
#include <private/qqmlmetatype_p.h>
#include <private/qv4executablecompilationunit_p.h>

#include <memory>

// The QML and JavaScript resources are compiled at build time; the engine must
// take those compiled units instead of compiling the sources again.
class TestQmlCache : public QObject
{
    Q_OBJECT

private slots:
    void everyResourceDocumentHasACompiledUnit();
    void engineUsesTheCompiledUnit();
};

void TestQmlCache::everyResourceDocumentHasACompiledUnit()
{
    int documents = 0;
    for (const QString& folder : { QStringLiteral(":/qml"), QStringLiteral(":/compiled") }) {
        QDirIterator it(folder, { QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.mjs") },
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // it.next() gives a path such as ":/qml/...", so the "qrc" prefix yields the qrc: URL
            // the lookup keys on.
            const QUrl url(QStringLiteral("qrc") + it.next());
            QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoError;
            QVERIFY2(QQmlMetaType::findCachedCompilationUnit(url, &error), qPrintable(url.toString()));
            ++documents;
        }
    }
    // At least two documents must be found, so an empty or renamed resource folder cannot pass
    // with no lookups at all.
    QVERIFY(documents >= 2);
}

void TestQmlCache::engineUsesTheCompiledUnit()
{
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);

    const QUrl url(QStringLiteral("qrc:/compiled/CacheProbe.qml"));
    QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoError;
    const QQmlPrivate::CachedQmlUnit* cached = QQmlMetaType::findCachedCompilationUnit(url, &error);
    QVERIFY(cached);

    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("answer").toInt(), 42);
    const auto& unit = QQmlComponentPrivate::get(&component)->compilationUnit;
    QVERIFY(unit);
    // The same address shows the component runs on the built-in unit data and not on one compiled
    // at run time.
    QCOMPARE(static_cast<const void*>(unit->unitData()), static_cast<const void*>(cached->qmlData));
}

QTEST_MAIN(TestQmlCache)
#include "tst_qmlcache.moc"

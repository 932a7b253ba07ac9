/*
 * Tests MipsoUrlInterceptor, which redirects qrc: and file: URLs to files below an on-disk base
 * folder and lets a QFileSelector pick variants. initTestCase builds a small file tree once in a
 * temporary folder and fixes the base URL and selectors. Each redirects row configures a new
 * interceptor with the selector and base, then compares intercept() with the expected URL. The
 * remaining tests cover an interceptor without a selector and a QQmlEngine that loads a component
 * through the interceptor.
 */
#include "runtime/mipsourlinterceptor.h"

#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets DataType be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(QQmlAbstractUrlInterceptor::DataType)

// The resource folder on disk is a temporary folder:
//   <root>/Resources/qml/Local.qml          stands in for the missing qrc:/qml/Local.qml
//   <root>/Resources/img/a.png, img/+hd/a.png  an image with an "hd" variant
//   <root>/Resources/odd:/b.qml             a path that holds ":/" inside
//   <root>/outside.qml                      outside the resource folder
class TestMipsoUrlInterceptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void redirects_data();
    void redirects();
    void withoutFileSelectorNothingChanges();
    void engineLoadsTheStandIn();

private:
    QUrl local(const QString& relative) const;
    void touch(const QString& relative, const QByteArray& content = QByteArray());

    // Removed with everything under it when the test object is destroyed.
    QTemporaryDir m_root;
    QString m_base;
    QFileSelector m_selector;
};

QUrl TestMipsoUrlInterceptor::local(const QString& relative) const
{
    return QUrl::fromLocalFile(m_root.filePath(relative));
}

void TestMipsoUrlInterceptor::touch(const QString& relative, const QByteArray& content)
{
    const QString path = m_root.filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestMipsoUrlInterceptor::initTestCase()
{
    QVERIFY(m_root.isValid());
    touch(QStringLiteral("Resources/qml/Local.qml"), "import QtQml\nQtObject { objectName: \"from disk\" }\n");
    touch(QStringLiteral("Resources/img/a.png"));
    touch(QStringLiteral("Resources/img/+hd/a.png"));
    touch(QStringLiteral("Resources/odd:/b.qml"));
    touch(QStringLiteral("outside.qml"));
    m_base = QStringLiteral("file://%1/").arg(m_root.filePath(QStringLiteral("Resources")));
    // Only "hd" has a folder in the tree, so img/a.png resolves to img/+hd/a.png; hd2 and sd match
    // nothing.
    m_selector.setExtraSelectors({ QStringLiteral("hd2"), QStringLiteral("hd"), QStringLiteral("sd") });
}

void TestMipsoUrlInterceptor::redirects_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QQmlAbstractUrlInterceptor::DataType>("type");
    QTest::addColumn<QUrl>("expected");

    const auto qml = QQmlAbstractUrlInterceptor::QmlFile;
    const auto urlString = QQmlAbstractUrlInterceptor::UrlString;
    const QUrl missing(QStringLiteral("qrc:/qml/Local.qml"));
    const QUrl existing(QStringLiteral("qrc:/qml/Daxum/qmldir"));

    QTest::newRow("missing resource, file on disk") << missing << qml << local("Resources/qml/Local.qml");
    // A qmldir request is returned unchanged although Local.qml exists on disk.
    QTest::newRow("qmldir never redirected") << missing << QQmlAbstractUrlInterceptor::QmldirFile << missing;
    QTest::newRow("existing resource kept") << existing << urlString << existing;
    QTest::newRow("missing everywhere") << QUrl(QStringLiteral("qrc:/qml/None.qml")) << qml
                                        << QUrl(QStringLiteral("qrc:/qml/None.qml"));
    QTest::newRow("image variant on disk") << QUrl(QStringLiteral("qrc:/img/a.png")) << urlString
                                           << local("Resources/img/+hd/a.png");
    QTest::newRow("file url variant") << local("Resources/img/a.png") << urlString << local("Resources/img/+hd/a.png");
    // Only the leading "qrc:/" is replaced; the ":/" inside the path stays part of the file name.
    QTest::newRow("only the leading prefix") << QUrl(QStringLiteral("qrc:/odd:/b.qml")) << qml
                                             << local("Resources/odd:/b.qml");
    // The ".." segments would leave Resources, so the original URL is kept.
    QTest::newRow("never leaves the folder") << QUrl(QStringLiteral("qrc:/qml/../../outside.qml")) << qml
                                             << QUrl(QStringLiteral("qrc:/qml/../../outside.qml"));
    // Percent-encoded dots must not reach the parent folder either.
    QTest::newRow("encoded dots stay inside") << QUrl(QStringLiteral("qrc:/%2E%2E/outside.qml")) << qml
                                              << QUrl(QStringLiteral("qrc:/%2E%2E/outside.qml"));
    QTest::newRow("other schemes kept") << QUrl(QStringLiteral("https://example.org/a.png")) << urlString
                                        << QUrl(QStringLiteral("https://example.org/a.png"));
}

void TestMipsoUrlInterceptor::redirects()
{
    QFETCH(QUrl, url);
    QFETCH(QQmlAbstractUrlInterceptor::DataType, type);
    QFETCH(QUrl, expected);

    MipsoUrlInterceptor interceptor;
    interceptor.setFileSelector(&m_selector);
    interceptor.setBase(m_base);
    QCOMPARE(interceptor.intercept(url, type), expected);
}

void TestMipsoUrlInterceptor::withoutFileSelectorNothingChanges()
{
    MipsoUrlInterceptor interceptor;
    interceptor.setBase(m_base);
    const QUrl url(QStringLiteral("qrc:/qml/Local.qml"));
    // QTest fails the test if this warning is not emitted; the expected text shows the redirected
    // path was computed but not used.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ZMUrlInterceptor: m_fileSelector is null, cannot change url "
                                                           "path QUrl\\(qrc:/qml/Local.qml\\) , modified path: QUrl\\(.*Local.qml\\)$")));
    QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile), url);
}

void TestMipsoUrlInterceptor::engineLoadsTheStandIn()
{
    MipsoUrlInterceptor interceptor;
    interceptor.setFileSelector(&m_selector);
    interceptor.setBase(m_base);
    QQmlEngine engine;
    engine.addUrlInterceptor(&interceptor);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/Local.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // This name only occurs in the file written by initTestCase, so it proves the engine loaded
    // that file instead of the resource.
    QCOMPARE(object->objectName(), QStringLiteral("from disk"));
    engine.removeUrlInterceptor(&interceptor);
}

QTEST_MAIN(TestMipsoUrlInterceptor)
#include "tst_mipsourlinterceptor.moc"

// The image providers "pdfpage" and "imageasset": page sizes and indexes of a PDF
// written here, and the answers QML images get from both.
#include "runtime/daxumapplication.h"
#include "runtime/native/pdfpageprovider.h"

#include <QPainter>
#include <QPdfWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

// The temporary folder lives as long as the test object. initTestCase writes the PDF into it, and
// every later test reads that same file through m_pdf.
class tst_ImageProviders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pdf;

private slots:
    // Two pages of 600×800 points: the first red, the second blue.
    void initTestCase()
    {
        m_pdf = m_dir.filePath("two pages.pdf");
        QPdfWriter writer(m_pdf);
        // At 72 dots per inch one painter unit is one point, so the 600×800 rectangles cover each
        // page exactly.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(600, 800), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 600, 800), Qt::red);
        // The same painter draws on the second page. The PDF is finished only when painter and
        // writer go out of scope at the end of this function.
        writer.newPage();
        painter.fillRect(QRect(0, 0, 600, 800), Qt::blue);
    }

    void pageSizes_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // With only one side given, the other side follows the page's 600:800 aspect. Width 300
        // gives 800·300/600 = 400, and height 200 gives 600·200/800 = 150.
        QTest::newRow("width only") << QSize(300, 0) << QSize(300, 400);
        QTest::newRow("height only") << QSize(0, 200) << QSize(150, 200);
        QTest::newRow("both, aspect not kept") << QSize(100, 100) << QSize(100, 100);
        // Zero or negative sides give the full page size in points. In the last row a single
        // negative side is enough, even though the width is valid.
        QTest::newRow("none") << QSize(0, 0) << QSize(600, 800);
        QTest::newRow("invalid") << QSize(-1, -1) << QSize(600, 800);
        QTest::newRow("negative height") << QSize(300, -1) << QSize(600, 800);
    }

    void pageSizes()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        PdfPageProvider provider;
        QSize size;
        // The id is the bare file path with no page suffix. The size out-parameter must match the
        // size of the image that comes back.
        const QImage image = provider.requestImage(m_pdf, &size, requested);
        QCOMPARE(size, expected);
        QCOMPARE(image.size(), expected);
        QCOMPARE(image.format(), QImage::Format_RGB32);
    }

    void pageIndexes_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QColor>("colour");
        // With no index, or one that does not parse as a number, the rows expect the first page
        // (red).
        QTest::newRow("no index") << "" << QColor(Qt::red);
        QTest::newRow("first") << ":0" << QColor(Qt::red);
        QTest::newRow("second") << ":1" << QColor(Qt::blue);
        QTest::newRow("not a number") << ":x" << QColor(Qt::red);
    }

    void pageIndexes()
    {
        QFETCH(QString, suffix);
        QFETCH(QColor, colour);
        PdfPageProvider provider;
        for (const QString& prefix : {QString(), QString("file://")}) {
            // The 60×80 request scales the page down, and (30, 40) is its centre pixel, so it
            // shows the fill colour of the chosen page.
            const QImage image = provider.requestImage(prefix + m_pdf + suffix, nullptr, QSize(60, 80));
            QCOMPARE(image.pixelColor(30, 40), colour);
        }
    }

    void outOfBounds_data()
    {
        QTest::addColumn<QString>("id");
        // Each %1 becomes the PDF path. A missing file and an id with a second colon count as out
        // of bounds in the same way as a bad index.
        QTest::newRow("negative") << "%1:-1";
        QTest::newRow("page count") << "%1:2";
        QTest::newRow("missing file") << "%1.missing";
        QTest::newRow("colon in the path") << "%1:0:1";
    }

    void outOfBounds()
    {
        QFETCH(QString, id);
        PdfPageProvider provider;
        // The 7×7 start value shows that a failed request leaves the size out-parameter untouched.
        QSize size(7, 7);
        // Every row, the missing file included, expects exactly this warning and a null image.
        QTest::ignoreMessage(QtWarningMsg, "Error: PDF page number out of bounds");
        QVERIFY(provider.requestImage(id.arg(m_pdf), &size, QSize(300, 0)).isNull());
        QCOMPARE(size, QSize(7, 7));
    }

    void imagesInQml()
    {
        // The Image elements reach both providers only through this engine, which initialize sets
        // up before the component is created.
        DaxumApplication application;
        QQmlEngine engine;
        application.initialize(&engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                property alias page: page
                property alias photo: photo
                Image { id: page; sourceSize.width: 300 }
                Image { id: photo }
            }
        )", QUrl());
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* page = root->property("page").value<QObject*>();
        auto* photo = root->property("photo").value<QObject*>();
        // Page index 1 is the blue page. With sourceSize.width 300 the expected implicit size is
        // 300×400, as in the width-only row of pageSizes.
        page->setProperty("source", QUrl("image://pdfpage/" + m_pdf + ":1"));
        photo->setProperty("source", QUrl("image://imageasset/ABC-123"));
        // Loading runs asynchronously, so the status is polled until it reaches Ready.
        QTRY_COMPARE(page->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(page->property("implicitWidth").toReal(), 300.0);
        QCOMPARE(page->property("implicitHeight").toReal(), 400.0);
        // No asset with this id exists, so the provider is expected to end in Image.Error rather
        // than leave the image loading.
        QTRY_COMPARE(photo->property("status").toInt(), 3); // Image.Error
    }
};

QTEST_MAIN(tst_ImageProviders)
#include "tst_imageproviders.moc"

// The QML engine's network access of the time tracker: a remote image seen before is
// shown from the disk cache while the network cannot be reached; what the network
// answers wins while it can be reached, and a failure that is not the network's (a
// refusal by the server) is not hidden by the cache.
#include "diskcachednetworkfactory.h"
#include "loopbackhttpserver.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Registers ScriptedResponse as a metatype so that it can serve as a QTest data column in
// networkAnswerWinsWhileReachable_data.
Q_DECLARE_METATYPE(ScriptedResponse)

class tst_DiskCachedNetworkFactory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cacheDirectory;
    // Rebuilt by init for each test function, on the same "images" folder. The engine only borrows
    // it through setNetworkAccessManagerFactory.
    std::unique_ptr<DiskCachedNetworkFactory> m_factory;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<LoopbackHttpServer> m_server;

    // A solid size-by-size square encoded as PNG, so the width read back in load tells which
    // answer was shown: 16 for the first answer, 24 for a new one.
    static QByteArray png(int size)
    {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static ScriptedResponse image(int size)
    {
        ScriptedResponse response;
        response.headers = { { "Content-Type", "image/png" } };
        response.body = png(size);
        return response;
    }

    // The status of an image item of the engine, not taken from the in-memory image
    // cache, once it has finished loading, and the width of its picture.
    QPair<int, int> load(const QUrl& address)
    {
        QQmlComponent component(m_engine.get());
        // With cache: false, a second load of the same address goes through the factory's network
        // access again rather than reusing the picture the engine already holds.
        component.setData("import QtQuick\nImage { cache: false; source: \"" + address.toEncoded() + "\" }", QUrl());
        const std::unique_ptr<QObject> item(component.create());
        if (!item) {
            qWarning() << component.errors();
            return { Null, 0 };
        }
        // The wait ends after 10 seconds even if the item is still loading. The status then stays
        // Loading (2), and the caller's comparison fails.
        QTest::qWaitFor([&item] { return item->property("status").toInt() != Loading; }, 10000);
        // sourceSize is the picture's own size, so its width is 0 when no picture was loaded.
        return { item->property("status").toInt(), item->property("sourceSize").toSize().width() };
    }

    // Values of Image.status.
    static constexpr int Null = 0;
    static constexpr int Ready = 1;
    static constexpr int Loading = 2;
    static constexpr int Error = 3;

private slots:
    void init()
    {
        QVERIFY(m_cacheDirectory.isValid());
        m_factory = std::make_unique<DiskCachedNetworkFactory>(m_cacheDirectory.filePath(QStringLiteral("images")));
        m_engine = std::make_unique<QQmlEngine>();
        // Set before any component is made, so every network access of the engine is created by
        // the factory.
        m_engine->setNetworkAccessManagerFactory(m_factory.get());
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
    }

    void cleanup()
    {
        // The engine goes first, while the factory it uses and the server it may still be talking
        // to exist.
        m_engine.reset();
        m_server.reset();
    }

    void seenImageIsShownWhileUnreachable_data()
    {
        QTest::addColumn<bool>("serverGone");
        // The server takes the connection and closes it without an answer, rather than being
        // absent (the next row).
        QTest::newRow("connection closed unanswered") << false;
        QTest::newRow("server gone") << true;
    }

    void seenImageIsShownWhileUnreachable()
    {
        QFETCH(bool, serverGone);
        const QUrl address = m_server->url(QStringLiteral("/images/icons/issuetypes/task.png"));
        m_server->setResponse(address.path(), image(16));
        // The first load reaches the server and leaves the 16-pixel picture in the disk cache.
        QCOMPARE(load(address), qMakePair(Ready, 16));

        if (serverGone)
            m_server.reset();
        else
            m_server->setResponse(address.path(), ScriptedResponse::dropped());
        QCOMPARE(load(address), qMakePair(Ready, 16));
        if (!serverGone)
            QVERIFY2(m_server->requests().size() > 1, "the network is asked first");
    }

    void unseenImageFailsWhileUnreachable()
    {
        m_server->setResponse(QStringLiteral("/seen.png"), image(16));
        QCOMPARE(load(m_server->url(QStringLiteral("/seen.png"))).first, Ready);
        // Every path without its own response is now dropped, so unseen.png has neither an answer
        // nor a cached copy.
        m_server->setDefaultResponse(ScriptedResponse::dropped());
        QCOMPARE(load(m_server->url(QStringLiteral("/unseen.png"))).first, Error);
    }

    void networkAnswerWinsWhileReachable_data()
    {
        QTest::addColumn<ScriptedResponse>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("width");
        QTest::newRow("a new picture") << image(24) << Ready << 24;
        // A 404 must end in Error with width 0, even though a 16-pixel picture is cached for the
        // address.
        QTest::newRow("refused by the server") << ScriptedResponse::text(404, "gone") << Error << 0;
    }

    void networkAnswerWinsWhileReachable()
    {
        QFETCH(ScriptedResponse, answer);
        QFETCH(int, status);
        QFETCH(int, width);
        const QUrl address = m_server->url(QStringLiteral("/avatar/user/anna"));
        m_server->setResponse(address.path(), image(16));
        QCOMPARE(load(address), qMakePair(Ready, 16));
        m_server->setResponse(address.path(), answer);
        QCOMPARE(load(address), qMakePair(status, width));
    }
};

QTEST_MAIN(tst_DiskCachedNetworkFactory)

#include "tst_diskcachednetworkfactory.moc"

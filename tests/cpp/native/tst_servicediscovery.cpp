// Network service discovery: NativeUtils' search lifecycle and signals over a fake
// browser, and the Avahi browser against a fake Avahi server on a private D-Bus.
#include "runtime/native/discovery/avahiservicebrowser.h"
#include "runtime/native/nativeutils.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// A browser whose events the test makes happen.
class FakeServiceBrowser : public ServiceBrowser
{
public:
    // Keep the arguments of the latest start call, so tests can see what NativeUtils asked for.
    // The fake emits nothing itself; tests emit its signals directly.
    QString serviceType;
    QString domain;
    void start(const QString& type, const QString& searchDomain) override
    {
        serviceType = type;
        domain = searchDomain;
    }
};

// Every signal the fake server sends uses this interface, the same one FakeAvahiBrowserObject
// declares.
const QString browserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
// ServiceBrowserNew returns this path, and the browser object is registered at it. Signals sent
// from any other path belong to some other browser.
const QString browserPath = QStringLiteral("/Client1/ServiceBrowser1");

// The Avahi browser object: records that it was freed.
class FakeAvahiBrowserObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Avahi.ServiceBrowser")

public:
    // Counts Free calls that arrive over D-Bus; avahiOverDBus expects exactly 1 after the client
    // browser is deleted.
    int freed = 0;

public slots:
    // The slot name is the D-Bus method name, exported through ExportAllSlots.
    void Free() { ++freed; }
};

// The parts of Avahi's server interface that the browser uses. Like the daemon it
// may signal found services before the reply that names the browser's path.
class FakeAvahiServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Avahi.Server")

public:
    explicit FakeAvahiServer(const QDBusConnection& bus)
        : m_bus(bus)
    {
    }

    // One "type|domain" entry per ServiceBrowserNew call.
    QStringList browsed;
    // Service names in the order ResolveService was called; avahiOverDBus uses this to check that
    // a second sighting causes no second resolve.
    QStringList resolved;
    // Each entry is a signal member, then a path, then that signal's arguments.
    QList<QVariantList> signalsBeforeReply;

    void signal(const QString& member, const QString& path, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, browserInterface, member);
        message.setArguments(arguments);
        m_bus.send(message);
    }

public slots:
    // The interface, protocol and flags arguments are ignored. Signals sent inside the call go out
    // before the reply built from the return value, so the client sees ItemNew before it learns
    // its own browser path.
    QDBusObjectPath ServiceBrowserNew(int, int, const QString& type, const QString& domain, uint)
    {
        browsed << type + "|" + domain;
        for (const QVariantList& item : std::as_const(signalsBeforeReply))
            signal(item.at(0).toString(), item.at(1).toString(), item.mid(2));
        return QDBusObjectPath(browserPath);
    }

    void ResolveService(int interface, int protocol, const QString& name, const QString& type, const QString& domain,
                        int, uint, const QDBusMessage& call)
    {
        resolved << name;
        call.setDelayedReply(true);
        if (name == "Broken") {
            m_bus.send(call.createErrorReply("org.freedesktop.Avahi.TimeoutError", "Timeout reached"));
            return;
        }
        // The entries are a valid UTF-8 value, a plain pair, a key with no '=', and a value that
        // is not UTF-8; the expected map in avahiOverDBus turns the last two into empty strings.
        const QByteArrayList txt = {"note=B\xc3\xbcro", "paper=A4", "flag", "bad=\xff\xfe"};
        m_bus.send(call.createReply({interface, protocol, name, type, domain, QString("printer.local"), 0,
                                     QString("192.0.2.7"), QVariant::fromValue<ushort>(631),
                                     QVariant::fromValue(txt), 0u}));
    }

private:
    QDBusConnection m_bus;
};

// Builds the arguments for ItemNew or ItemRemove for a service of type _ipp._tcp in domain local.
// Only the protocol changes between calls, which makes two sightings of the same named service.
QVariantList item(const QString& name, int protocol)
{
    return {2, protocol, name, QString("_ipp._tcp"), QString("local"), 0u};
}

} // namespace

class tst_ServiceDiscovery : public QObject
{
    Q_OBJECT

    QPointer<FakeServiceBrowser> m_browser;

    // The factory stores each new browser in the QPointer, which turns null once NativeUtils
    // deletes it; searchLifecycle waits for exactly that.
    void useFakeBrowser(NativeUtils& utils)
    {
        utils.setServiceBrowserFactory([this] { return m_browser = new FakeServiceBrowser; });
    }

private slots:
    // Starting without a domain passes an empty but non-null domain and emits one activity change.
    // A second start while active warns and keeps the first browser and its type. Stopping emits
    // again and the browser is deleted. A second stop warns and emits nothing.
    void searchLifecycle()
    {
        NativeUtils utils(nullptr, nullptr);
        useFakeBrowser(utils);
        QSignalSpy active(&utils, &NativeUtils::networkServiceDiscoveryActiveChanged);
        utils.startNetworkServiceDiscovery("_http._tcp");
        QCOMPARE(m_browser->serviceType, QString("_http._tcp"));
        QVERIFY(!m_browser->domain.isNull());
        QVERIFY(m_browser->domain.isEmpty());
        QVERIFY(utils.networkServiceDiscoveryActive());
        QCOMPARE(active.size(), 1);

        FakeServiceBrowser* first = m_browser;
        QTest::ignoreMessage(QtWarningMsg, "NativeUtils: network service discovery already active. Use "
                                           "stopServiceDiscovery() before starting another search.");
        utils.startNetworkServiceDiscovery("_ipp._tcp", "local");
        QCOMPARE(m_browser.data(), first);
        QCOMPARE(first->serviceType, QString("_http._tcp"));

        utils.stopNetworkServiceDiscovery();
        QVERIFY(!utils.networkServiceDiscoveryActive());
        QCOMPARE(active.size(), 2);
        // Deletion may happen later through the event loop, so the test waits for it instead of
        // checking at once.
        QTRY_VERIFY(!m_browser); // the browser, and with it the search, is gone

        QTest::ignoreMessage(QtWarningMsg, "NativeUtils: network service discovery not active. Use "
                                           "startServiceDiscovery() to start searching.");
        utils.stopNetworkServiceDiscovery();
        QCOMPARE(active.size(), 2);
    }

    // A discovered service map is passed on unchanged. Once the search has stopped, signals from
    // its old browser are dropped.
    void servicesAreForwarded()
    {
        NativeUtils utils(nullptr, nullptr);
        useFakeBrowser(utils);
        QSignalSpy discovered(&utils, &NativeUtils::networkServiceDiscovered);
        QSignalSpy removed(&utils, &NativeUtils::networkServiceRemoved);
        utils.startNetworkServiceDiscovery("_http._tcp", "local");
        const QVariantMap service = {{"resolved", true}, {"name", "Web"}, {"port", 80}};
        emit m_browser->serviceDiscovered(service);
        emit m_browser->serviceRemoved({{"name", "Web"}});
        QCOMPARE(discovered.size(), 1);
        QCOMPARE(discovered.at(0).at(0).toMap(), service);
        QCOMPARE(removed.size(), 1);

        FakeServiceBrowser* stopped = m_browser;
        utils.stopNetworkServiceDiscovery();
        emit stopped->serviceDiscovered(service); // late news of a stopped search
        QCOMPARE(discovered.size(), 1);
    }

    // When the browser reports failure, NativeUtils is already inactive by the time its own failed
    // signal reaches a handler, it emits the activity change, and a new search can start straight
    // away with a new browser.
    void refusedSearchEndsAndMayRestart()
    {
        NativeUtils utils(nullptr, nullptr);
        useFakeBrowser(utils);
        QSignalSpy active(&utils, &NativeUtils::networkServiceDiscoveryActiveChanged);
        QSignalSpy failed(&utils, &NativeUtils::networkServiceDiscoveryFailed);
        // Starts as true, so the check passes only if the handler really ran and saw the search
        // inactive.
        bool activeInHandler = true;
        connect(&utils, &NativeUtils::networkServiceDiscoveryFailed, this, [&] {
            activeInHandler = utils.networkServiceDiscoveryActive();
        });
        utils.startNetworkServiceDiscovery("_http._tcp");
        emit m_browser->searchFailed({{"error", "org.freedesktop.DBus.Error.ServiceUnknown"}});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toMap().value("error").toString(), QString("org.freedesktop.DBus.Error.ServiceUnknown"));
        QVERIFY(!activeInHandler);
        QVERIFY(!utils.networkServiceDiscoveryActive());
        QCOMPARE(active.size(), 2);

        utils.startNetworkServiceDiscovery("_ipp._tcp");
        QVERIFY(utils.networkServiceDiscoveryActive());
        QCOMPARE(m_browser->serviceType, QString("_ipp._tcp"));
    }

    void avahiUnreachable()
    {
        // No D-Bus at all: the search is refused, after the start has returned.
        NativeUtils utils(nullptr, nullptr);
        // A connection named "none" was never opened, so the Avahi browser has no bus to talk to.
        utils.setServiceBrowserFactory([] { return new AvahiServiceBrowser(QDBusConnection(QStringLiteral("none"))); });
        QSignalSpy failed(&utils, &NativeUtils::networkServiceDiscoveryFailed);
        QSignalSpy active(&utils, &NativeUtils::networkServiceDiscoveryActiveChanged);
        utils.startNetworkServiceDiscovery("_http._tcp");
        // Nothing has failed yet when start returns; the failure arrives later through the event
        // loop.
        QCOMPARE(failed.size(), 0);
        QVERIFY(failed.wait());
        // Only a non-empty error name is required; the exact text comes from QtDBus.
        QVERIFY(!failed.at(0).at(0).toMap().value("error").toString().isEmpty());
        QVERIFY(!utils.networkServiceDiscoveryActive());
        QCOMPARE(active.size(), 2);
    }

    // Each entry is split at its first '=', so "path=/x=y" gives path "/x=y". A key with no '='
    // gets an empty value, a value that is not UTF-8 becomes empty, and entries with an empty key,
    // including an empty entry, are dropped.
    void txtAttributes_data()
    {
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<QVariantMap>("attributes");
        QTest::newRow("none") << QByteArrayList() << QVariantMap();
        QTest::newRow("pairs") << QByteArrayList{"a=1", "path=/x=y"} << QVariantMap{{"a", "1"}, {"path", "/x=y"}};
        QTest::newRow("key alone and empty value") << QByteArrayList{"flag", "k="} << QVariantMap{{"flag", ""}, {"k", ""}};
        QTest::newRow("UTF-8") << QByteArrayList{"n=B\xc3\xbcro"} << QVariantMap{{"n", QString::fromUtf8("B\xc3\xbcro")}};
        QTest::newRow("not UTF-8") << QByteArrayList{"n=\xff\xfe"} << QVariantMap{{"n", ""}};
        QTest::newRow("no key") << QByteArrayList{"=x", ""} << QVariantMap();
    }

    void txtAttributes()
    {
        QFETCH(QByteArrayList, entries);
        QFETCH(QVariantMap, attributes);
        QCOMPARE(AvahiServiceBrowser::txtAttributes(entries), attributes);
    }

    // Runs its own session bus with dbus-daemon and skips the test when none can be started.
    // --print-address=1 writes the bus address to standard output, read here as the first line.
    void avahiOverDBus()
    {
        QProcess daemon;
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead())
            QSKIP("no dbus-daemon to run a private bus");
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        {
            // Registered so QtDBus can marshal the TXT list of byte arrays in the resolve reply.
            qDBusRegisterMetaType<QByteArrayList>();
            // Two separate connections make the fake server and the client different peers on the
            // bus.
            QDBusConnection serverBus = QDBusConnection::connectToBus(address, "avahi");
            QDBusConnection clientBus = QDBusConnection::connectToBus(address, "client");
            QVERIFY(serverBus.isConnected() && clientBus.isConnected());
            FakeAvahiServer server(serverBus);
            FakeAvahiBrowserObject browserObject;
            // Claims the well-known name that the Avahi browser sends its calls to.
            QVERIFY(serverBus.registerService("org.freedesktop.Avahi"));
            QVERIFY(serverBus.registerObject("/", &server, QDBusConnection::ExportAllSlots));
            QVERIFY(serverBus.registerObject(browserPath, &browserObject, QDBusConnection::ExportAllSlots));
            // Before the reply: a printer seen over IPv4, and news of somebody else's browser.
            server.signalsBeforeReply = {QVariantList{"ItemNew", browserPath} + item("Printer", 0),
                                         QVariantList{"ItemNew", "/Client9/ServiceBrowser1"} + item("Other", 0)};

            // Created with new and deleted explicitly later, so the test can watch the Free call
            // that deletion causes.
            auto* browser = new AvahiServiceBrowser(clientBus);
            QSignalSpy discovered(browser, &ServiceBrowser::serviceDiscovered);
            QSignalSpy removed(browser, &ServiceBrowser::serviceRemoved);
            QSignalSpy failed(browser, &ServiceBrowser::searchFailed);
            browser->start("_ipp._tcp", "local");
            // Exactly one service appears: the sighting sent before the reply is kept, and the one
            // for another browser's path is ignored.
            QTRY_COMPARE(discovered.size(), 1);
            QCOMPARE(server.browsed, QStringList{"_ipp._tcp|local"});
            const QVariantMap printer = {
                {"resolved", true}, {"domain", "local"}, {"name", "Printer"}, {"type", "_ipp._tcp"},
                {"hostName", "printer.local"}, {"port", qlonglong(631)}, {"addresses", QStringList{"192.0.2.7"}},
                {"attributes", QVariantMap{{"note", QString::fromUtf8("B\xc3\xbcro")}, {"paper", "A4"}, {"flag", ""}, {"bad", ""}}}};
            // The port comes back as qlonglong, the address as a list, and the TXT entries as a
            // decoded map.
            QCOMPARE(discovered.at(0).at(0).toMap(), printer);

            // The same printer over IPv6 is no new service; it is gone when both sightings are.
            server.signal("ItemNew", browserPath, item("Printer", 1));
            // Broken fails to resolve and is still reported, with resolved false and the Avahi
            // error name under errorData.
            server.signal("ItemNew", browserPath, item("Broken", 0));
            QTRY_COMPARE(discovered.size(), 2);
            // Printer appears only once here, so its second sighting caused no new resolve.
            QCOMPARE(server.resolved, QStringList({"Printer", "Broken"}));
            const QVariantMap broken = discovered.at(1).at(0).toMap();
            QCOMPARE(broken.value("resolved").toBool(), false);
            QCOMPARE(broken.value("name").toString(), QString("Broken"));
            QCOMPARE(broken.value("errorData").toMap().value("error").toString(), QString("org.freedesktop.Avahi.TimeoutError"));

            server.signal("ItemRemove", browserPath, item("Printer", 0));
            server.signal("ItemRemove", browserPath, item("Printer", 1));
            // The removal is reported only after both sightings are gone, and it carries just
            // domain, name and type.
            QTRY_COMPARE(removed.size(), 1);
            QCOMPARE(removed.at(0).at(0).toMap(),
                     QVariantMap({{"domain", "local"}, {"name", "Printer"}, {"type", "_ipp._tcp"}}));

            // A Failure signal on the browser's path becomes searchFailed, with the text under
            // "message".
            server.signal("Failure", browserPath, {QString("Too many objects")});
            QTRY_COMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toMap().value("message").toString(), QString("Too many objects"));

            // Deleting the client browser makes it call Free on the server's browser object, and
            // it reports no further services.
            delete browser;
            QTRY_COMPARE(browserObject.freed, 1);
            QCOMPARE(discovered.size(), 2);
        }
        // The inner block has ended, so the fake objects and the connection copies are gone before
        // the named connections are closed.
        QDBusConnection::disconnectFromBus("avahi");
        QDBusConnection::disconnectFromBus("client");
        // Waiting after the kill lets the daemon process finish before the test function returns.
        daemon.kill();
        daemon.waitForFinished();
    }
};

QTEST_MAIN(tst_ServiceDiscovery)
#include "tst_servicediscovery.moc"

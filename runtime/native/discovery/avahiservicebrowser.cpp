/*
 * Runs an Avahi DNS-SD search over D-Bus: start listens to every ServiceBrowser signal, asks the
 * server for a new browser, and keeps signals in m_early until the reply names the browser's path.
 * browserCreated then replays the kept signals of that path, and later signals go straight to
 * handle. handle counts sightings per name, type and domain in m_sightings; the first ItemNew
 * starts an asynchronous ResolveService whose reply becomes serviceDiscovered, and the ItemRemove
 * that brings the count to zero emits serviceRemoved. Failure signals and refused calls become
 * searchFailed with an error and message map.
 */
#include "runtime/native/discovery/avahiservicebrowser.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHostAddress>
#include <QPointer>
#include <QStringDecoder>

namespace {

const QString avahiService = QStringLiteral("org.freedesktop.Avahi");
const QString serverInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString browserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
// Passed where Avahi takes an interface index or protocol, meaning any.
const int anyInterface = -1;
const int anyProtocol = -1;

// The same service seen on another interface or protocol gives the same key, for example
// "Printer\n_ipp._tcp\nlocal".
QString serviceKey(const QList<QVariant>& item)
{
    // name, type, domain of an ItemNew/ItemRemove signal
    return item.at(2).toString() + QLatin1Char('\n') + item.at(3).toString() + QLatin1Char('\n') + item.at(4).toString();
}

QVariantMap serviceNames(const QString& name, const QString& type, const QString& domain)
{
    return {{QStringLiteral("domain"), domain}, {QStringLiteral("name"), name}, {QStringLiteral("type"), type}};
}

// Addresses the server object at "/"; the caller chooses how to send it.
QDBusMessage serverCall(const QString& method, const QList<QVariant>& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(avahiService, QStringLiteral("/"), serverInterface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

AvahiServiceBrowser::AvahiServiceBrowser(const QDBusConnection& bus, QObject* parent)
    : ServiceBrowser(parent)
    , m_bus(bus)
{
}

AvahiServiceBrowser::~AvahiServiceBrowser()
{
    // Only a browser whose creation reply arrived has a path; the Free call is sent without
    // waiting for an answer.
    if (!m_path.isEmpty())
        m_bus.send(QDBusMessage::createMethodCall(avahiService, m_path, browserInterface, QStringLiteral("Free")));
}

void AvahiServiceBrowser::start(const QString& serviceType, const QString& domain)
{
    if (!m_bus.isConnected()) {
        const QDBusError error = m_bus.lastError();
        const QVariantMap data = error.isValid() ? errorData(error.name(), error.message())
                                                 : errorData(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                                                             QStringLiteral("Not connected to D-Bus"));
        // Queued, so a receiver that connects to searchFailed after calling start still gets the
        // refusal.
        QMetaObject::invokeMethod(this, [this, data] { emit searchFailed(data); }, Qt::QueuedConnection);
        return;
    }
    // Avahi may signal before the reply names the browser's path, so listen to all
    // browsers first and keep what comes early.
    for (const char* signal : {"ItemNew", "ItemRemove", "Failure"})
        m_bus.connect(avahiService, QString(), browserInterface, QString::fromLatin1(signal), this,
                      SLOT(browserSignal(QDBusMessage)));

    const QDBusMessage call = serverCall(QStringLiteral("ServiceBrowserNew"),
                                         {anyInterface, anyProtocol, serviceType, domain, 0u});
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    // The watcher has no parent and the lambda holds a guard and its own copy of the bus, so the
    // reply is handled even after this object is gone.
    QPointer<AvahiServiceBrowser> self(this);
    QDBusConnection bus = m_bus;
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self, bus, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // Destroyed before the reply came: the destructor had no path to free, so a browser
        // created anyway is freed here.
        if (!self) {
            if (reply.isValid())
                bus.send(QDBusMessage::createMethodCall(avahiService, reply.value().path(), browserInterface,
                                                        QStringLiteral("Free")));
            return;
        }
        if (reply.isError()) {
            emit self->searchFailed(errorData(reply.error().name(), reply.error().message()));
            return;
        }
        self->browserCreated(reply.value().path());
    });
}

void AvahiServiceBrowser::browserCreated(const QString& path)
{
    m_path = path;
    // Taken out before the replay; since m_path is now set, later signals never land in m_early.
    const QList<QDBusMessage> early = std::exchange(m_early, {});
    QPointer<AvahiServiceBrowser> self(this);
    for (const QDBusMessage& message : early) {
        // handle emits signals, and a receiver may delete this object, which ends the replay.
        if (!self)
            return;
        // Kept signals of other browsers on the bus are dropped.
        if (message.path() == m_path)
            handle(message);
    }
}

void AvahiServiceBrowser::browserSignal(const QDBusMessage& message)
{
    if (m_path.isEmpty())
        m_early << message;
    else if (message.path() == m_path)
        handle(message);
}

void AvahiServiceBrowser::handle(const QDBusMessage& message)
{
    const QList<QVariant> item = message.arguments();
    if (message.member() == QLatin1String("Failure")) {
        // The Failure signal's first argument is the error text.
        emit searchFailed(errorData(QStringLiteral("org.freedesktop.Avahi.Failure"), item.value(0).toString()));
        return;
    }
    // ItemNew and ItemRemove carry interface, protocol, name, type and domain first; shorter
    // messages are ignored.
    if (item.size() < 5)
        return;
    const QString key = serviceKey(item);
    if (message.member() == QLatin1String("ItemNew")) {
        // Only the first sighting is resolved: the same service seen on two interfaces counts 1,
        // then 2, with one resolution.
        if (++m_sightings[key] == 1)
            resolve(item);
    } else if (message.member() == QLatin1String("ItemRemove") && m_sightings.contains(key)) {
        if (--m_sightings[key] == 0) {
            m_sightings.remove(key);
            emit serviceRemoved(serviceNames(item.at(2).toString(), item.at(3).toString(), item.at(4).toString()));
        }
    }
}

void AvahiServiceBrowser::resolve(const QList<QVariant>& item)
{
    const QString name = item.at(2).toString();
    const QString type = item.at(3).toString();
    const QString domain = item.at(4).toString();
    const QDBusMessage call = serverCall(QStringLiteral("ResolveService"),
                                         {item.at(0), item.at(1), name, type, domain, anyProtocol, 0u});
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const QString key = serviceKey(item);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, key, name, type, domain] {
        watcher->deleteLater();
        // A count that dropped to zero meanwhile removed the key, so no discovery follows a
        // removal.
        if (!m_sightings.contains(key))
            return; // gone before it was resolved
        const QDBusMessage reply = watcher->reply();
        // A failed resolution is still reported, with resolved false and the D-Bus error.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            QVariantMap failed = serviceNames(name, type, domain);
            failed.insert(QStringLiteral("resolved"), false);
            failed.insert(QStringLiteral("errorData"), errorData(reply.errorName(), reply.errorMessage()));
            emit serviceDiscovered(failed);
            return;
        }
        emit serviceDiscovered(resolvedServiceData(reply.arguments()));
    });
}

QVariantMap AvahiServiceBrowser::resolvedServiceData(const QList<QVariant>& reply)
{
    // interface, protocol, name, type, domain, host, aprotocol, address, port, txt, flags
    QVariantMap data = serviceNames(reply.value(2).toString(), reply.value(3).toString(), reply.value(4).toString());
    data.insert(QStringLiteral("resolved"), true);
    data.insert(QStringLiteral("hostName"), reply.value(5).toString());
    data.insert(QStringLiteral("port"), reply.value(8).toLongLong());
    QStringList addresses;
    // Address text that does not parse leaves the list empty.
    const QHostAddress address(reply.value(7).toString());
    if (!address.isNull())
        addresses << address.toString();
    data.insert(QStringLiteral("addresses"), addresses);
    const QVariant txt = reply.value(9);
    // The TXT list may arrive still marshalled as a D-Bus argument or already as byte arrays; both
    // give the entries.
    const QByteArrayList entries = txt.canConvert<QDBusArgument>() ? qdbus_cast<QByteArrayList>(txt)
                                                                   : txt.value<QByteArrayList>();
    data.insert(QStringLiteral("attributes"), txtAttributes(entries));
    return data;
}

QVariantMap AvahiServiceBrowser::txtAttributes(const QByteArrayList& entries)
{
    QVariantMap attributes;
    for (const QByteArray& entry : entries) {
        // An entry without '=' is a key with empty text, so "paper" gives paper to ""; "=x" has an
        // empty key and is skipped.
        const qsizetype equals = entry.indexOf('=');
        const QByteArray key = equals < 0 ? entry : entry.left(equals);
        if (key.isEmpty())
            continue;
        const QByteArray value = equals < 0 ? QByteArray() : entry.mid(equals + 1);
        // A new stateless decoder per entry, so an invalid value such as "a=\xff" gives a to ""
        // without affecting the next entry.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(value);
        if (decoder.hasError())
            text = QString("");
        // A repeated key keeps the value of its last entry.
        attributes.insert(QString::fromUtf8(key), text);
    }
    return attributes;
}

QVariantMap AvahiServiceBrowser::errorData(const QString& error, const QString& message)
{
    // The map form of searchFailed and of a failed resolution's errorData.
    return {{QStringLiteral("error"), error}, {QStringLiteral("message"), message}};
}

#pragma once

#include "runtime/native/discovery/servicebrowser.h"

#include <QByteArrayList>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>

// A DNS-SD search through the Avahi daemon over D-Bus. Avahi reports a service once
// per network interface and protocol; it is announced when first seen, resolved to
// host, port, address and TXT attributes, and removed when its last sighting goes.
class AvahiServiceBrowser : public ServiceBrowser
{
    Q_OBJECT

public:
    explicit AvahiServiceBrowser(const QDBusConnection& bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    ~AvahiServiceBrowser() override;

    void start(const QString& serviceType, const QString& domain) override;

    // The service data of a reply of Avahi's ResolveService.
    static QVariantMap resolvedServiceData(const QList<QVariant>& reply);
    // TXT record entries "key=value" as key to UTF-8 text ("" when not valid UTF-8).
    static QVariantMap txtAttributes(const QByteArrayList& entries);

private slots:
    void browserSignal(const QDBusMessage& message);

private:
    void browserCreated(const QString& path);
    void handle(const QDBusMessage& message);
    void resolve(const QList<QVariant>& item);
    static QVariantMap errorData(const QString& error, const QString& message);

    QDBusConnection m_bus;
    QString m_path;
    QList<QDBusMessage> m_early;
    QHash<QString, int> m_sightings;
};

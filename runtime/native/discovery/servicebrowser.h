#pragma once

#include <QObject>
#include <QVariantMap>

// One DNS-SD search for services of a type in a domain. A browser reports found
// services once they are resolved (or their resolution failed), services that
// disappear, and a refused search; all on the thread that started it.
class ServiceBrowser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the search; a refusal is reported later through searchFailed.
    virtual void start(const QString& serviceType, const QString& domain) = 0;

signals:
    // "resolved" true: "domain", "name", "type", "hostName", "port", "addresses",
    // "attributes"; "resolved" false: "domain", "name", "type", "errorData".
    void serviceDiscovered(const QVariantMap& serviceData);
    // "domain", "name", "type".
    void serviceRemoved(const QVariantMap& serviceData);
    // The search is over; "error" and "message" tell why.
    void searchFailed(const QVariantMap& errorData);
};

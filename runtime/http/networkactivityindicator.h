#pragma once

#include <QObject>

namespace HttpKit {

// Counts the requests of the HTTP request kit that are in flight, in the whole
// process, so that an application can show that it is waiting for the network.
class NetworkActivityIndicator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int activeRequests READ activeRequests NOTIFY activeRequestsChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    static NetworkActivityIndicator* instance();

    bool enabled() const;
    void setEnabled(bool enabled);
    int activeRequests() const;
    // Requests are in flight and the indicator is enabled.
    bool active() const;

    void requestStarted();
    void requestFinished();

signals:
    void enabledChanged();
    void activeRequestsChanged();
    void activeChanged();

private:
    using QObject::QObject;
    void setActiveRequests(int count);

    bool m_enabled = true;
    int m_activeRequests = 0;
};

} // namespace HttpKit

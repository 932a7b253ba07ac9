/*
 * Keeps one process-wide count of requests in flight and an enabled switch; both setters compare
 * active before and after the change and emit activeChanged only when it flips.
 */
#include "runtime/http/networkactivityindicator.h"

namespace HttpKit {

NetworkActivityIndicator* NetworkActivityIndicator::instance()
{
    static NetworkActivityIndicator* indicator = new NetworkActivityIndicator;
    return indicator;
}

bool NetworkActivityIndicator::enabled() const
{
    return m_enabled;
}

void NetworkActivityIndicator::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    const bool wasActive = active();
    m_enabled = enabled;
    emit enabledChanged();
    // Disabling with 2 requests in flight emits enabledChanged then activeChanged; with 0 requests
    // only enabledChanged.
    if (wasActive != active())
        emit activeChanged();
}

int NetworkActivityIndicator::activeRequests() const
{
    return m_activeRequests;
}

bool NetworkActivityIndicator::active() const
{
    return m_enabled && m_activeRequests > 0;
}

void NetworkActivityIndicator::requestStarted()
{
    setActiveRequests(m_activeRequests + 1);
}

void NetworkActivityIndicator::requestFinished()
{
    // The count never drops below 0, so an extra requestFinished leaves it at 0.
    setActiveRequests(qMax(0, m_activeRequests - 1));
}

void NetworkActivityIndicator::setActiveRequests(int count)
{
    if (m_activeRequests == count)
        return;
    const bool wasActive = active();
    m_activeRequests = count;
    emit activeRequestsChanged();
    if (wasActive != active())
        emit activeChanged();
}

} // namespace HttpKit

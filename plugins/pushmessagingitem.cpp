/*
 * Keeps the push-message settings of an item and hands each one to the platform layer. Every
 * setter passes its value to the platform before checking for a change, so repeating a value still
 * reaches the platform but emits nothing. startMessaging relies on that to push all stored values
 * once the item starts.
 */
#include "plugins/pushmessagingitem.h"

#include <QGuiApplication>

PushMessagingItem::PushMessagingItem(const char* stackSizeWarning, QQuickItem* parent)
    : PluginItem(parent)
    , m_stackSizeWarning(stackSizeWarning)
{
}

void PushMessagingItem::startMessaging()
{
    // Re-sends the values QML set before the start; equal values reach the platform without change
    // signals.
    setBackgroundFetchEnabled(m_backgroundFetchEnabled);
    setBackgroundFetchUrl(m_backgroundFetchUrl);
    setBackgroundFetchStackSize(m_backgroundFetchStackSize);
    setProcessForegroundNotifications(m_processForegroundNotifications);
    updateChannels();
    // Channel changes, and enabling or disabling the item, only reach updateChannels after this
    // point.
    connect(this, &PushMessagingItem::channelsChanged, this, &PushMessagingItem::updateChannels);
    connect(this, &QQuickItem::enabledChanged, this, &PushMessagingItem::updateChannels);
    processBackgroundFetches();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PushMessagingItem::applicationStateChanged);
}

void PushMessagingItem::applicationStateChanged(Qt::ApplicationState state)
{
    // Fetches run once at start and again whenever the application returns to the foreground.
    if (state == Qt::ApplicationActive)
        processBackgroundFetches();
}

void PushMessagingItem::setChannels(const QStringList& channels)
{
    if (m_channels == channels)
        return;
    m_channels = channels;
    emit channelsChanged();
}

void PushMessagingItem::setBackgroundFetchEnabled(bool enabled)
{
    platform_setBackgroundFetchEnabled(enabled);
    if (m_backgroundFetchEnabled == enabled)
        return;
    m_backgroundFetchEnabled = enabled;
    emit backgroundFetchEnabledChanged();
}

void PushMessagingItem::setBackgroundFetchUrl(const QString& url)
{
    platform_setBackgroundFetchUrl(url);
    if (m_backgroundFetchUrl == url)
        return;
    m_backgroundFetchUrl = url;
    emit backgroundFetchUrlChanged();
}

void PushMessagingItem::setBackgroundFetchStackSize(int size)
{
    // For example -5 logs the subclass's warning text, then 0 is sent to the platform and stored.
    if (size < 0) {
        qWarning("%s", m_stackSizeWarning);
        size = 0;
    }
    platform_setBackgroundFetchStackSize(size);
    if (m_backgroundFetchStackSize == size)
        return;
    m_backgroundFetchStackSize = size;
    emit backgroundFetchStackSizeChanged();
}

void PushMessagingItem::setProcessForegroundNotifications(bool process)
{
    platform_setProcessForegroundNotifications(process);
    if (m_processForegroundNotifications == process)
        return;
    m_processForegroundNotifications = process;
    emit processForegroundNotificationsChanged();
}

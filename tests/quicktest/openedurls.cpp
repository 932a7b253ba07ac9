/*
 * Records web, mail and file URLs opened through QDesktopServices instead of opening them. The
 * singleton registers itself for those schemes when it is first used, and each URL is appended to
 * a list that QML reads and clears.
 */
#include "openedurls.h"

#include <QDesktopServices>

OpenedUrls* OpenedUrls::instance()
{
    static OpenedUrls* urls = [] {
        auto* created = new OpenedUrls;
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), created, "handle");
        return created;
    }();
    return urls;
}

QStringList OpenedUrls::urls() const
{
    return m_urls;
}

void OpenedUrls::clear()
{
    m_urls.clear();
    emit urlsChanged();
}

void OpenedUrls::handle(const QUrl& url)
{
    m_urls.append(url.toString());
    emit urlsChanged();
}

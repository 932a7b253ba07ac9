/*
 * Keeps the network manager's persistent cookies in a file across runs: the constructor loads the
 * file once, and every change the jar accepts, set or deleted, rewrites the whole file from the
 * cookies in memory. Session cookies and expired cookies are dropped both on load and on save, so
 * the file only holds cookies that were still live when it was written.
 */
#include "runtime/http/persistentcookiejar.h"

#include "runtime/mipsofileutils.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkCookie>

namespace HttpKit {

PersistentCookieJar::PersistentCookieJar(const QString& fileName, QObject* parent)
    : QNetworkCookieJar(parent)
    , m_fileName(fileName)
{
    load();
}

bool PersistentCookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url)
{
    const bool changed = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    if (changed)
        save();
    return changed;
}

bool PersistentCookieJar::deleteCookie(const QNetworkCookie& cookie)
{
    const bool deleted = QNetworkCookieJar::deleteCookie(cookie);
    if (deleted)
        save();
    return deleted;
}

void PersistentCookieJar::load()
{
    QFile file(m_fileName);
    // A missing or unreadable file leaves the jar empty, as on a first run.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QNetworkCookie> cookies;
    for (const QByteArray& line : file.readAll().split('\n')) {
        for (const QNetworkCookie& cookie : QNetworkCookie::parseCookies(line)) {
            if (!cookie.isSessionCookie() && cookie.expirationDate() > now)
                cookies.append(cookie);
        }
    }
    setAllCookies(cookies);
}

void PersistentCookieJar::save() const
{
    QByteArray lines;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie& cookie : allCookies()) {
        if (!cookie.isSessionCookie() && cookie.expirationDate() > now)
            lines += cookie.toRawForm(QNetworkCookie::Full) + '\n';
    }
    // Only the user reads the jar, and a link at its path is never written through.
    if (!MipsoFileUtils::writePrivateFile(m_fileName, lines))
        qWarning("PersistentCookieJar: cannot write %s", qPrintable(m_fileName));
}

} // namespace HttpKit

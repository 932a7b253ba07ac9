/*
 * Fills a profile from a Graph API details map and derives the picture address from the user id.
 * clear returns every field to the values a default-constructed profile holds.
 */
#include "plugins/facebookprofile.h"

FacebookProfile::FacebookProfile(QObject* parent)
    : QObject(parent)
{
}

FacebookProfile::FacebookProfile(const QVariantMap& details, QObject* parent)
    : QObject(parent)
    , m_firstName(details.value(QStringLiteral("first_name")).toString())
    , m_lastName(details.value(QStringLiteral("last_name")).toString())
    , m_gender(details.value(QStringLiteral("gender")).toString())
    , m_timezone(details.value(QStringLiteral("timezone"), -1).toInt())
    , m_locale(details.value(QStringLiteral("locale")).toString())
    , m_userId(details.value(QStringLiteral("id")).toString())
    , m_verified(details.value(QStringLiteral("verified"), false).toBool())
{
}

// Fetched over https: the picture address must not be open to tampering on the way.
QUrl FacebookProfile::pictureUrl() const
{
    if (m_userId.isEmpty())
        return QUrl();
    QUrl url(QStringLiteral("https://graph.facebook.com"));
    url.setPath(QStringLiteral("/%1/picture").arg(m_userId));
    url.setQuery(QStringLiteral("type=large&return_ssl_resources=0"));
    return url;
}

void FacebookProfile::clear()
{
    m_firstName.clear();
    m_lastName.clear();
    m_gender.clear();
    // Matches the member initializer, so a cleared profile equals a new one.
    m_timezone = -1;
    m_locale.clear();
    m_userId.clear();
    m_verified = false;
}

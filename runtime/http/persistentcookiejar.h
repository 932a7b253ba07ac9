#pragma once

#include <QNetworkCookieJar>
#include <QString>

namespace HttpKit {

// A cookie jar that keeps its persistent cookies in a file readable by the user
// only, rewritten atomically whenever they change. Session cookies stay in memory.
class PersistentCookieJar : public QNetworkCookieJar
{
    Q_OBJECT

public:
    explicit PersistentCookieJar(const QString& fileName, QObject* parent = nullptr);

    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override;
    bool deleteCookie(const QNetworkCookie& cookie) override;

private:
    void load();
    void save() const;

    QString m_fileName;
};

} // namespace HttpKit

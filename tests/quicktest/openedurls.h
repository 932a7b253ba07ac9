#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's handlers for web and mail addresses in the Qt
// Quick tests: an address opened through the desktop services is recorded here
// instead of starting a browser or mail program.
class OpenedUrls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    static OpenedUrls* instance();

    QStringList urls() const;
    Q_INVOKABLE void clear();

public slots:
    void handle(const QUrl& url);

signals:
    void urlsChanged();

private:
    using QObject::QObject;

    QStringList m_urls;
};

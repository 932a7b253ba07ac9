#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QString>

class QFileSelector;

// Passes every URL the QML engine resolves through the application's file selector
// (so the densest available image variant is loaded), and lets a file of the
// application's resource folder on disk stand in for a missing compiled-in resource.
class MipsoUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    MipsoUrlInterceptor() = default;
    ~MipsoUrlInterceptor() override;

    QUrl intercept(const QUrl& url, DataType type) override;

    void setFileSelector(QFileSelector* fileSelector) { m_fileSelector = fileSelector; }
    // The engine's base URL: the file URL of the resource folder, ending in "/".
    void setBase(const QString& base) { m_base = base; }

private:
    QUrl localStandIn(const QUrl& url) const;

    QFileSelector* m_fileSelector = nullptr;
    QString m_base;
};

#pragma once

#include <QJsonObject>
#include <QString>

// The application's secret values. They live in the desktop's secret store
// (Secret Service or KWallet, through QtKeychain) under the given service name.
// Where no secret store answers, they live in a file of the application's data
// folder that only the user may read (mode 0600), and one warning says so.
class Keychain
{
public:
    explicit Keychain(const QString& service);

    void setValue(const QString& key, const QString& value);
    // The empty text when the key has no value.
    QString value(const QString& key);
    void remove(const QString& key);

    bool usesFileStore() const;
    static QString fileStorePath();

private:
    bool secretStoreFailed(int error, const QString& message);

    QJsonObject readFileStore() const;
    bool writeFileStore(const QJsonObject& values) const;

    QString m_service;
    bool m_useFileStore = false;
};

#pragma once

#include <QJsonObject>
#include <QString>

// The application's secret values. They live in the desktop's secret store
// (Secret Service or KWallet, through QtKeychain) under the given service name.
// Only where no secret store exists (no backend, or none on the session bus) do
// they live in a file of the application's data folder that only the user may read
// (mode 0600), and one warning says so. A store that answers takes over what that
// file holds; a store that refuses (a dismissed prompt, a locked keyring) is not
// replaced by the file: the value is then not kept.
class Keychain
{
public:
    explicit Keychain(const QString& service);

    void setValue(const QString& key, const QString& value);
    // The empty text when the key has no value.
    QString value(const QString& key);
    // Removes the key from the store and from the file.
    void remove(const QString& key);

    bool usesFileStore() const;
    static QString fileStorePath();

private:
    enum class Answer { Done, Refused, NoStore };

    // What the outcome of a job means; moves the file's entries into a store that
    // answered.
    Answer answerOf(int error, const QString& message);
    bool moveFileEntriesIntoStore();
    bool writeToStore(const QString& key, const QString& value, int* error = nullptr, QString* message = nullptr);

    QJsonObject readFileStore() const;
    bool writeFileStore(const QJsonObject& values) const;

    QString m_service;
    bool m_useFileStore = false;
    bool m_fileEntriesChecked = false;
};

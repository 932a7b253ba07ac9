#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <deque>

// The application's secret values. They live in the desktop's secret store
// (Secret Service or KWallet, through QtKeychain) under the given service name.
// Only where no secret store exists (no backend, or none on the session bus) do
// they live in a file of the application's data folder that only the user may read
// (mode 0600), and one warning says so. A store that answers takes over what that
// file holds; a store that refuses (a dismissed prompt, a locked keyring) is not
// replaced by the file: the value is then not kept.
//
// Writes and removals return at once and reach the store in the order they were
// made: the caller (often a QML signal handler) never waits in an event loop of its
// own, which would let the objects whose handler is running be deleted under it.
// A read first lets every earlier write finish, so it answers what was last written;
// writes still pending when the application quits are given some seconds to finish.
//
// An entry that the store holds only under formerService (the name an earlier version
// used) moves to service when it is read, once: it leaves the former name.
class Keychain : public QObject
{
    Q_OBJECT

public:
    explicit Keychain(const QString& service, const QString& formerService = QString());
    ~Keychain() override;

    void setValue(const QString& key, const QString& value);
    // The empty text when the key has no value.
    QString value(const QString& key);
    // Removes the key from the store and from the file.
    void remove(const QString& key);

    // Waits until every write made so far has reached the store.
    void finishWrites();
    // The same, for at most quitTimeoutMs, once.
    void finishWritesBeforeQuit();

    static constexpr int quitTimeoutMs = 10000;

    bool usesFileStore() const;
    static QString fileStorePath();

signals:
    void writesFinished();

private:
    struct Write
    {
        QString key;
        QString value;
        bool removal = false;
    };

    enum class Answer { Done, Refused, NoStore };

    // What the outcome of a job means for the store.
    Answer answerOf(int error, const QString& message);
    // Whether every write has finished within the time (-1: no limit).
    bool waitForWrites(int timeoutMs);
    void enqueue(Write write);
    void startNextWrite();
    void writeToFileStore(const Write& write);
    bool moveFileEntriesIntoStore();
    QString takeFormerEntry(const QString& key);

    QJsonObject readFileStore() const;
    bool writeFileStore(const QJsonObject& values) const;

    QString m_service;
    QString m_formerService;
    bool m_useFileStore = false;
    bool m_fileEntriesChecked = false;
    std::deque<Write> m_writes;
    bool m_writing = false;
    // The wait at quit ran out; the destruction does not wait once more.
    bool m_gaveUp = false;
};

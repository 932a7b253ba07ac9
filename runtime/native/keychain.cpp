#include "keychain.h"

#include "mipsofileutils.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <mutex>

#include <qt6keychain/keychain.h>

namespace {

// QtKeychain works asynchronously; the keychain answers synchronously, so each job
// runs in a local event loop (as a dialog would; a store may ask to be unlocked).
void runToEnd(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

// Whether a secret store runs, or can be started, on the session bus. QtKeychain
// reports a missing bus and a refused prompt alike, as "other error".
bool secretStoreOnSessionBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* busInterface = bus.isConnected() ? bus.interface() : nullptr;
    if (!busInterface)
        return false;
    const QStringList startable = busInterface->activatableServiceNames();
    for (const QString& name : {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                                QStringLiteral("org.kde.kwalletd5")}) {
        if (busInterface->isServiceRegistered(name) || startable.contains(name))
            return true;
    }
    return false;
}

} // namespace

Keychain::Keychain(const QString& service)
    : m_service(service)
{
}

bool Keychain::usesFileStore() const
{
    return m_useFileStore;
}

QString Keychain::fileStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/keychain.json");
}

Keychain::Answer Keychain::answerOf(int error, const QString& message)
{
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
        return Answer::Done;
    const bool noStore = error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || (error == QKeychain::OtherError && !secretStoreOnSessionBus());
    if (!noStore) {
        qWarning().noquote() << QStringLiteral("NativeUtils: keychain access failed: %1").arg(message);
        return Answer::Refused;
    }
    m_useFileStore = true;
    static std::once_flag warned;
    std::call_once(warned, [&] {
        qWarning().noquote() << QStringLiteral("NativeUtils: no secret store available (%1); keychain values are "
                                               "kept in %2, readable only by this user.")
                                    .arg(message, fileStorePath());
    });
    return Answer::NoStore;
}

bool Keychain::writeToStore(const QString& key, const QString& value, int* error, QString* message)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    runToEnd(job);
    if (error)
        *error = job.error();
    if (message)
        *message = job.errorString();
    return job.error() == QKeychain::NoError;
}

// Entries that the file took while no store ran move into the store once it answers;
// a value the store holds already is the newer one. What moved leaves the file.
bool Keychain::moveFileEntriesIntoStore()
{
    if (m_fileEntriesChecked)
        return false;
    m_fileEntriesChecked = true;
    const QJsonObject values = readFileStore();
    if (values.isEmpty())
        return false;
    QJsonObject kept;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        QKeychain::ReadPasswordJob read(m_service);
        read.setKey(entry.key());
        runToEnd(read);
        const bool moved = read.error() == QKeychain::NoError
            || (read.error() == QKeychain::EntryNotFound && writeToStore(entry.key(), entry.value().toString()));
        if (!moved)
            kept.insert(entry.key(), entry.value());
    }
    writeFileStore(kept);
    return kept.size() < values.size();
}

void Keychain::setValue(const QString& key, const QString& value)
{
    if (!m_useFileStore) {
        int error = QKeychain::NoError;
        QString message;
        writeToStore(key, value, &error, &message);
        const Answer answer = answerOf(error, message);
        if (answer == Answer::Done)
            moveFileEntriesIntoStore();
        if (answer != Answer::NoStore)
            return;
    }
    QJsonObject values = readFileStore();
    values.insert(key, value);
    writeFileStore(values);
}

QString Keychain::value(const QString& key)
{
    if (!m_useFileStore) {
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(key);
        runToEnd(job);
        const Answer answer = answerOf(job.error(), job.errorString());
        if (answer == Answer::Done && moveFileEntriesIntoStore() && job.error() == QKeychain::EntryNotFound)
            return value(key);
        if (answer == Answer::Done)
            return job.error() == QKeychain::NoError ? job.textData() : QString();
        if (answer == Answer::Refused)
            return QString();
    }
    return readFileStore().value(key).toString();
}

void Keychain::remove(const QString& key)
{
    // The file goes first, so that no copy there moves back into the store.
    QJsonObject values = readFileStore();
    if (values.contains(key)) {
        values.remove(key);
        writeFileStore(values);
    }
    if (m_useFileStore)
        return;
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    runToEnd(job);
    if (answerOf(job.error(), job.errorString()) == Answer::Done)
        moveFileEntriesIntoStore();
}

QJsonObject Keychain::readFileStore() const
{
    QFile file(fileStorePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Readable only by the user; a link at the file's path is replaced, never written
// through. An empty store leaves no file behind.
bool Keychain::writeFileStore(const QJsonObject& values) const
{
    const QString path = fileStorePath();
    if (values.isEmpty()) {
        QFile::remove(path);
        return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
    }
    if (MipsoFileUtils::writePrivateFile(path, QJsonDocument(values).toJson(QJsonDocument::Compact)))
        return true;
    qWarning().noquote() << QStringLiteral("NativeUtils: can't write keychain file %1").arg(path);
    return false;
}

#include "keychain.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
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

bool Keychain::secretStoreFailed(int error, const QString& message)
{
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
        return false;
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError) {
        m_useFileStore = true;
        static std::once_flag warned;
        std::call_once(warned, [&] {
            qWarning().noquote() << QStringLiteral("NativeUtils: no secret store available (%1); keychain values are "
                                               "kept in %2, readable only by this user.")
                                        .arg(message, fileStorePath());
        });
        return true;
    }
    qWarning().noquote() << QStringLiteral("NativeUtils: keychain access failed: %1").arg(message);
    return false;
}

void Keychain::setValue(const QString& key, const QString& value)
{
    if (!m_useFileStore) {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(key);
        job.setTextData(value);
        runToEnd(job);
        if (!secretStoreFailed(job.error(), job.errorString()))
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
        if (!secretStoreFailed(job.error(), job.errorString()))
            return job.error() == QKeychain::NoError ? job.textData() : QString();
    }
    return readFileStore().value(key).toString();
}

void Keychain::remove(const QString& key)
{
    if (!m_useFileStore) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(key);
        runToEnd(job);
        if (!secretStoreFailed(job.error(), job.errorString()))
            return;
    }
    QJsonObject values = readFileStore();
    if (values.contains(key)) {
        values.remove(key);
        writeFileStore(values);
    }
}

QJsonObject Keychain::readFileStore() const
{
    QFile file(fileStorePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool Keychain::writeFileStore(const QJsonObject& values) const
{
    const QString path = fileStorePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning().noquote() << QStringLiteral("NativeUtils: can't write keychain file %1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(QJsonDocument(values).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        qWarning().noquote() << QStringLiteral("NativeUtils: can't write keychain file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

#include "keychain.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <mutex>

#include <qt6keychain/keychain.h>

namespace {

// Reads answer synchronously, so a read job runs in a local event loop (as a dialog
// would; a store may ask to be unlocked).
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
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &Keychain::finishWritesBeforeQuit);
}

Keychain::~Keychain()
{
    if (QCoreApplication::instance())
        finishWritesBeforeQuit();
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
    enqueue({ key, value, false });
}

void Keychain::remove(const QString& key)
{
    enqueue({ key, QString(), true });
}

QString Keychain::value(const QString& key)
{
    finishWrites();
    if (!m_useFileStore) {
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(key);
        runToEnd(job);
        if (!secretStoreFailed(job.error(), job.errorString()))
            return job.error() == QKeychain::NoError ? job.textData() : QString();
    }
    return readFileStore().value(key).toString();
}

void Keychain::finishWrites()
{
    waitForWrites(-1);
}

// At quit the wait is bounded: a store that asks to be unlocked by a prompt nobody
// answers must not keep the ended application running.
void Keychain::finishWritesBeforeQuit()
{
    if (m_gaveUp || waitForWrites(quitTimeoutMs))
        return;
    m_gaveUp = true;
    qWarning().noquote() << QStringLiteral("NativeUtils: the secret store did not take %1 keychain values before "
                                           "the application ended.").arg(m_writes.size());
}

bool Keychain::waitForWrites(int timeoutMs)
{
    if (m_writes.empty())
        return true;
    QEventLoop loop;
    connect(this, &Keychain::writesFinished, &loop, &QEventLoop::quit);
    if (timeoutMs >= 0)
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return m_writes.empty();
}

void Keychain::enqueue(Write write)
{
    if (m_useFileStore && m_writes.empty()) {
        writeToFileStore(write);
        return;
    }
    m_writes.push_back(std::move(write));
    startNextWrite();
}

// One job at a time, so that a later write of a key never overtakes an earlier one.
void Keychain::startNextWrite()
{
    if (m_writing)
        return;
    while (m_useFileStore && !m_writes.empty()) {
        writeToFileStore(m_writes.front());
        m_writes.pop_front();
    }
    if (m_writes.empty()) {
        emit writesFinished();
        return;
    }
    const Write& write = m_writes.front();
    QKeychain::Job* job = nullptr;
    if (write.removal) {
        auto* removal = new QKeychain::DeletePasswordJob(m_service);
        removal->setKey(write.key);
        job = removal;
    } else {
        auto* writing = new QKeychain::WritePasswordJob(m_service);
        writing->setKey(write.key);
        writing->setTextData(write.value);
        job = writing;
    }
    job->setAutoDelete(true);
    m_writing = true;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* finished) {
        m_writing = false;
        const Write done = std::move(m_writes.front());
        m_writes.pop_front();
        if (secretStoreFailed(finished->error(), finished->errorString()))
            writeToFileStore(done);
        startNextWrite();
    });
    job->start();
}

void Keychain::writeToFileStore(const Write& write)
{
    QJsonObject values = readFileStore();
    if (write.removal) {
        if (!values.contains(write.key))
            return;
        values.remove(write.key);
    } else {
        values.insert(write.key, write.value);
    }
    writeFileStore(values);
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

#include "cachewriter.h"

#include "cachewriterthread.h"
#include "pendingwrites.h"
#include "storedvalue.h"
#include "terminationflush.h"

#include <QCoreApplication>

CacheWriter::CacheWriter(QObject* parent)
    : QObject(parent)
{
    PendingWrites::add(this);
    TerminationFlush::install();
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &CacheWriter::flush);
}

CacheWriter::~CacheWriter()
{
    PendingWrites::remove(this);
    delete m_thread;
}

void CacheWriter::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    // Changes made so far belong to the database they were made for.
    delete m_thread;
    m_thread = nullptr;
    emit databaseIdChanged();
}

CacheWriterThread* CacheWriter::writerThread()
{
    if (m_thread)
        return m_thread;
    m_thread = new CacheWriterThread(StoredValue::databaseFile(this, m_databaseId));
    connect(m_thread, &CacheWriterThread::resultsReady, this, &CacheWriter::deliverResults, Qt::QueuedConnection);
    return m_thread;
}

void CacheWriter::adopt(const QString& key)
{
    writerThread()->adopt(key);
}

void CacheWriter::adopt(const QString& key, StoredRecordTexts records)
{
    writerThread()->adopt(key, std::move(records));
}

void CacheWriter::replace(const QString& key, const QString& json)
{
    writerThread()->replace(key, json.toUtf8());
}

void CacheWriter::put(const QString& key, const QString& id, const QString& recordJson)
{
    writerThread()->put(key, id, recordJson.toUtf8());
}

void CacheWriter::remove(const QString& key, const QString& id)
{
    writerThread()->remove(key, id);
}

void CacheWriter::write(const QString& key)
{
    writerThread()->write(key);
}

void CacheWriter::clear(const QString& key)
{
    writerThread()->clear(key);
    m_thread->flush();
}

void CacheWriter::flush()
{
    if (!m_thread)
        return;
    m_thread->flush();
    deliverResults();
}

void CacheWriter::deliverResults()
{
    if (!m_thread)
        return;
    const QList<CacheWriterThread::Result> results = m_thread->takeResults();
    for (const CacheWriterThread::Result& result : results)
        emit written(result.key, result.success);
}

/*
 * Wraps a body device, which the network stack reads through unbuffered, so the position seen here
 * tracks the source's position.
 */
#include "runtime/http/sendoncedevice.h"

namespace HttpKit {

SendOnceDevice::SendOnceDevice(QIODevice* source, QObject* parent)
    : QIODevice(parent)
    , m_source(source)
{
    m_source->setParent(this);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SendOnceDevice::size() const
{
    return m_source->size();
}

// Moving back would send again what has gone up already.
bool SendOnceDevice::seek(qint64 position)
{
    // Seeking to the current position still succeeds, as does seeking to 0 before any read, so an
    // initial reset works.
    if (position < m_source->pos())
        return false;
    return m_source->seek(position) && QIODevice::seek(position);
}

qint64 SendOnceDevice::readData(char* data, qint64 maxSize)
{
    return m_source->read(data, maxSize);
}

qint64 SendOnceDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace HttpKit

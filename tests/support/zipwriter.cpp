#include "zipwriter.h"

#include <minizip/zip.h>

ZipWriter::ZipWriter(const QString& path)
    : m_zip(zipOpen64(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE))
{
}

ZipWriter::~ZipWriter()
{
    close();
}

bool ZipWriter::add(const QByteArray& name, const QByteArray& data)
{
    return begin(name) && write(data) && end();
}

bool ZipWriter::begin(const QByteArray& name)
{
    zip_fileinfo info = {};
    return m_zip
        && zipOpenNewFileInZip64(m_zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_BEST_SPEED, 1)
        == ZIP_OK;
}

bool ZipWriter::write(const QByteArray& data)
{
    return data.isEmpty() || zipWriteInFileInZip(m_zip, data.constData(), unsigned(data.size())) == ZIP_OK;
}

bool ZipWriter::end()
{
    return zipCloseFileInZip(m_zip) == ZIP_OK;
}

bool ZipWriter::close()
{
    if (!m_zip)
        return false;
    const bool closed = zipClose(m_zip, nullptr) == ZIP_OK;
    m_zip = nullptr;
    return closed;
}

/*
 * Wraps a minizip handle: the constructor creates the archive, each entry is opened with Unix mode
 * bits, written and closed, and close finishes the archive once, also when the destructor runs.
 */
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

bool ZipWriter::addSymbolicLink(const QByteArray& name, const QByteArray& target)
{
    // Unix file-type and permission bits for a symbolic link; readers that honour the Unix mode
    // turn the entry into a link to the data.
    return beginWithMode(name, 0120777) && write(target) && end();
}

bool ZipWriter::begin(const QByteArray& name)
{
    // Folder entries get directory bits with rwxr-xr-x, all others regular-file bits with
    // rw-r--r--.
    return beginWithMode(name, name.endsWith('/') ? 040755 : 0100644);
}

bool ZipWriter::beginWithMode(const QByteArray& name, unsigned long unixMode)
{
    zip_fileinfo info = {};
    // The Unix mode goes into the high 16 bits of the external attributes.
    info.external_fa = unixMode << 16;
    // Made on Unix (3), zip format 2.0, so that readers take the Unix mode.
    const uLong madeOnUnix = (3 << 8) | 20;
    return m_zip
        && zipOpenNewFileInZip4_64(m_zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_BEST_SPEED, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   madeOnUnix, 0, 1)
        == ZIP_OK;
}

bool ZipWriter::write(const QByteArray& data)
{
    // Empty data writes nothing and succeeds, so add without data yields an empty entry.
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
    // Cleared even on failure, so a second close or the destructor returns false instead of
    // closing again.
    m_zip = nullptr;
    return closed;
}

#pragma once

#include <QByteArray>
#include <QString>

// Writes zip archives for tests and benchmarks with minizip's zip interface,
// entries deflated; a name ending in "/" is a folder entry.
class ZipWriter
{
public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool add(const QByteArray& name, const QByteArray& data = QByteArray());
    // A symbolic link as zip tools on Unix store it: the target is the entry's data.
    bool addSymbolicLink(const QByteArray& name, const QByteArray& target);
    // An entry written in parts, for entries larger than memory should hold.
    bool begin(const QByteArray& name);
    bool write(const QByteArray& data);
    bool end();
    bool close();

private:
    bool beginWithMode(const QByteArray& name, unsigned long unixMode);

    void* m_zip = nullptr;
};

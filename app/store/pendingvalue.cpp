#include "pendingvalue.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdio>

namespace PendingValue {

namespace {

// A file starts with what it holds, so that a cut-short file is never taken for a
// removal: "1\n" and the value, or "0\n" alone for the key removed.
const QByteArray valueMark("1\n");
const QByteArray removalMark("0\n");

} // namespace

QString path(const QString& databaseFile, const QString& key)
{
    return databaseFile + QLatin1Char('.') + key + QStringLiteral(".pending");
}

bool save(const QString& path, const QByteArray& text)
{
    // Written beside and renamed over the last one, without waiting for the disk:
    // the file has to outlast the program, not the machine, for the moment the
    // database is busy.
    const QString partial = path + QStringLiteral(".partial");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray content = text.isEmpty() ? removalMark : valueMark + text;
    const bool written = file.write(content) == content.size();
    file.close();
    return written && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) == 0;
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (content == removalMark)
        return QByteArray();
    const QByteArray value = content.mid(valueMark.size());
    if (content.startsWith(valueMark) && QJsonDocument::fromJson(value).isObject())
        return value;
    return std::nullopt;
}

void remove(const QString& path)
{
    QFile::remove(path);
}

} // namespace PendingValue

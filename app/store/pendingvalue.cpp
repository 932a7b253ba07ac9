/*
 * Keeps a key's pending value in two slot files so that a write cut short never loses the record
 * before it. Each record is a header line (sequence, kind, length, hex SHA-1) followed by its
 * text. Reading checks both files and takes the valid record with the higher sequence. Writing
 * puts the next sequence into the other slot, in place. The last sequence and slot are learned
 * from disk lazily on the first write.
 */
#include "app/store/pendingvalue.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QList>

#include <algorithm>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A record is a line "<sequence> <kind> <length> <digest>" and the text after it;
// whatever follows (a longer record written before) is not read.
const QByteArray kindNames[] = {"none", "value", "removal"};

QByteArray digestOf(const QByteArray& text)
{
    // A record whose text does not match this digest, such as one cut short by a kill, is not
    // read.
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
}

} // namespace

PendingValue::PendingValue(const QString& databaseFile, const QString& key)
{
    // Database file "db" with key "issues" gives "db.issues.pending.0" and "db.issues.pending.1".
    const QString base = databaseFile + QLatin1Char('.') + key + QStringLiteral(".pending.");
    m_paths[0] = base + QLatin1Char('0');
    m_paths[1] = base + QLatin1Char('1');
}

bool PendingValue::save(const QByteArray& text)
{
    return write(text.isEmpty() ? Kind::Removal : Kind::Value, text);
}

void PendingValue::discard()
{
    write(Kind::None, {});
}

std::optional<QByteArray> PendingValue::read() const
{
    const Record record = newest();
    if (record.kind == Kind::None)
        return std::nullopt;
    return record.kind == Kind::Removal ? QByteArray() : record.text;
}

void PendingValue::remove()
{
    QFile::remove(m_paths[0]);
    QFile::remove(m_paths[1]);
    // Forgets the last sequence, so the next write reads the files again and, with none left,
    // starts at sequence 1.
    m_sequence = -1;
}

PendingValue::Record PendingValue::recordIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    const qsizetype lineEnd = content.indexOf('\n');
    const QList<QByteArray> fields = content.left(lineEnd).split(' ');
    // lineEnd is tested together with the field count because left(-1) gives the whole content.
    if (lineEnd < 0 || fields.size() != 4)
        return {};
    bool sequenced, measured;
    Record record;
    record.sequence = fields.at(0).toLongLong(&sequenced);
    const qsizetype length = fields.at(2).toLongLong(&measured);
    const qsizetype kind = std::find(std::begin(kindNames), std::end(kindNames), fields.at(1)) - std::begin(kindNames);
    // The stated length must fit in what follows the header; any bytes past it are left over from
    // an older, longer record.
    if (!sequenced || !measured || length < 0 || lineEnd + 1 + length > content.size() || kind == qsizetype(std::size(kindNames)))
        return {};
    record.text = content.mid(lineEnd + 1, length);
    record.kind = Kind(kind);
    const bool complete = digestOf(record.text) == fields.at(3);
    // A value record must also hold a JSON object; otherwise the file counts as holding nothing.
    if (!complete || (record.kind == Kind::Value && !QJsonDocument::fromJson(record.text).isObject()))
        return {};
    return record;
}

PendingValue::Record PendingValue::newest(int* slot) const
{
    const Record first = recordIn(m_paths[0]);
    const Record second = recordIn(m_paths[1]);
    // An unreadable file has sequence -1, so any valid record wins over it; on a tie, including
    // two unreadable files, slot 0 is taken.
    const int newer = second.sequence > first.sequence ? 1 : 0;
    if (slot)
        *slot = newer;
    return newer ? second : first;
}

bool PendingValue::write(Kind kind, const QByteArray& text)
{
    if (m_sequence < 0) {
        const Record last = newest(&m_slot);
        // With no valid record on disk, last.sequence is -1 and m_slot is 0, so the first record
        // goes to slot 1 with sequence 1.
        m_sequence = std::max<qint64>(last.sequence, 0);
    }
    // Into the file that does not hold the last record, over what it held, without
    // truncating it: a longer record left behind is not read.
    const int slot = 1 - m_slot;
    const QByteArray record = QByteArray::number(m_sequence + 1) + ' ' + kindNames[int(kind)] + ' '
                              + QByteArray::number(text.size()) + ' ' + digestOf(text) + '\n' + text;
    const int descriptor = ::open(QFile::encodeName(m_paths[slot]).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    // Writing at offset 0 without O_TRUNC overwrites in place; the header's length tells readers
    // where the record ends.
    const bool written = ::pwrite(descriptor, record.constData(), size_t(record.size()), 0) == record.size();
    ::close(descriptor);
    // Only a complete write moves the sequence and slot on; after a failure the next write goes to
    // the same file with the same sequence.
    if (written) {
        m_sequence += 1;
        m_slot = slot;
    }
    return written;
}

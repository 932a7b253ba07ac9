#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The newest value of a key whose write waits for the cache writer, kept beside the
// database until the database has it: a program ended before that (a kill) writes it
// at its next start. It has to outlast the program, not the machine, so nothing waits
// for the disk. Two files take the records in turn, each written in place: replacing
// or removing a file just written waits for the disk on some file systems, and a
// record cut short by a kill leaves the one before it in the other file.
class PendingValue
{
public:
    PendingValue(const QString& databaseFile, const QString& key);

    // Keeps the key's newest value (empty for the key removed), readable by the user
    // only; whether it was written.
    bool save(const QByteArray& text);
    // Nothing is pending any more.
    void discard();
    // The newest value kept (empty for the key removed), none when nothing usable is
    // pending.
    std::optional<QByteArray> read() const;
    // The files go.
    void remove();

    QString path(int slot) const { return m_paths[slot]; }

private:
    enum class Kind { None, Value, Removal };
    struct Record
    {
        qint64 sequence = -1;
        Kind kind = Kind::None;
        QByteArray text;
    };

    static Record recordIn(const QString& path);
    // The newest complete record of the two files, and which file holds it.
    Record newest(int* slot = nullptr) const;
    bool write(Kind kind, const QByteArray& text);

    QString m_paths[2];
    // The last record's sequence and file, once known.
    qint64 m_sequence = -1;
    int m_slot = 0;
};

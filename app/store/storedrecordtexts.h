#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// One stored value that is an object of records by id (the cached worklogs, the
// issue cache), kept as the JSON text of each record. The whole value is written
// in the member order a script engine gives the same object: ids that are array
// indices first, in ascending number, then the other ids in the order they were
// first put. So the stored text is the one the script's JSON.stringify would write.
class StoredRecordTexts
{
public:
    // Takes the records of a stored object text, replacing any held; false (and
    // nothing held) when the text is no JSON object. Each record is parsed by itself
    // (never the whole text at once).
    bool adopt(const QByteArray& json);
    // One member of an adopted text: its id and its value's text, which points into
    // the text held (valid while this object holds it).
    struct Member
    {
        QString id;
        QByteArray value;
    };
    // Takes the records as adopt() does but leaves their values to the caller: each
    // member is listed in `members` in the order of the text (a later one of the same
    // id again). Only the text's structure is checked; a value that turns out to be no
    // JSON value makes the whole text none, which the caller must then drop.
    bool adoptUnparsed(const QByteArray& json, std::vector<Member>& members);
    // The value of one record's JSON text; false when it is no JSON value.
    static bool parseValue(const QByteArray& text, QJsonValue& value);
    void put(const QString& id, const QByteArray& recordJson);
    void remove(const QString& id);
    int count() const { return int(m_positions.size()); }
    bool contains(const QString& id) const { return m_positions.contains(id); }
    // The JSON text of one record, or an empty one.
    QByteArray text(const QString& id) const;
    // The ids in member order.
    QStringList ids() const;
    QByteArray toJson() const;

    // Where a member is listed: array indices by number, then the others in the order
    // they were first put.
    using Position = std::pair<int, quint64>;
    Position position(const QString& id) const { return m_positions.value(id); }

private:
    Position positionOf(const QString& id);
    bool adoptMembers(const QByteArray& json, std::vector<Member>& members);

    // Members taken by adopt() may point into its text, which is kept as long as they
    // are: no member leaves this object but as a copy.
    QByteArray m_source;
    std::map<Position, QByteArray> m_members;
    QHash<QString, Position> m_positions;
    quint64 m_nextSequence = 0;
};

#pragma once

#include "app/store/inparallel.h"
#include "app/store/storedrecordtexts.h"

#include <QByteArray>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

// One stored value of records by id, read back on a reading thread: the texts of the
// records kept, a copy of them for the cache writer, and how many were left out.
struct RestoredRecords
{
    StoredRecordTexts texts;
    // A copy for the cache writer, made here rather than on the GUI thread; the
    // record texts themselves are shared.
    StoredRecordTexts writerTexts;
    // The value as read ("" when nothing was stored), and whether it is an object.
    QByteArray storedText;
    bool object = false;
    int dropped = 0;

    // What reading a member from its text found.
    enum class Reading { Usable, Unusable, Unsure };

    // Reads the key's value. Each member is parsed and handed to `usable` on one of
    // several threads at once, which says whether it is usable and makes what the
    // store keeps of it. `keep` then gets each member's id in the order of the text,
    // on the calling thread, with what was made of it or null when it is unusable (a
    // later member of the same id again, which then counts); the texts of ids whose
    // last member is unusable are left out. A value that is no object keeps nothing
    // and counts as one left out. `quick`, when given, reads a member from its text
    // first, as `usable` would, or says it is unsure; only then is the member parsed.
    template<class Record>
    void read(const QString& databaseFile, const QString& key,
              const std::function<bool(const QString& id, const QJsonValue& value, Record& record)>& usable,
              const std::function<void(const QString& id, Record* record)>& keep,
              const std::function<Reading(const QString& id, const QByteArray& text, Record& record)>& quick = {})
    {
        std::vector<StoredRecordTexts::Member> members;
        if (!readMembers(databaseFile, key, members))
            return;
        std::vector<Record> records(members.size());
        std::vector<Check> checks(members.size(), Check::Unusable);
        // Below a few hundred records a thread costs more than it saves.
        inParallel(members.size(), 256, [&](size_t begin, size_t end) {
            for (size_t index = begin; index < end; ++index) {
                const Reading reading = quick ? quick(members[index].id, members[index].value, records[index])
                                              : Reading::Unsure;
                if (reading != Reading::Unsure) {
                    checks[index] = reading == Reading::Usable ? Check::Usable : Check::Unusable;
                    continue;
                }
                QJsonValue value;
                if (!StoredRecordTexts::parseValue(members[index].value, value))
                    checks[index] = Check::NoJson;
                else if (usable(members[index].id, value, records[index]))
                    checks[index] = Check::Usable;
            }
        });
        if (std::find(checks.begin(), checks.end(), Check::NoJson) != checks.end()) {
            noObject();
            return;
        }
        QSet<QString> droppedIds;
        for (size_t index = 0; index < members.size(); ++index) {
            const QString& id = members[index].id;
            const bool kept = checks[index] == Check::Usable;
            if (kept)
                droppedIds.remove(id);
            else
                droppedIds.insert(id);
            keep(id, kept ? &records[index] : nullptr);
        }
        leaveOut(droppedIds);
    }

private:
    enum class Check : char { Unusable, Usable, NoJson };

    // Reads the value and splits it into its members; false when there is nothing to
    // parse (nothing stored, or no object).
    bool readMembers(const QString& databaseFile, const QString& key, std::vector<StoredRecordTexts::Member>& members);
    void noObject();
    void leaveOut(const QSet<QString>& droppedIds);
};

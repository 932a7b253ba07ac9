#include "runtime/gamenetwork/userlists.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct SortEntry {
    QString status;
    double position;
    QJSValue user;
};

// A missing or empty status sorts after every other one, as "z" did in script.
QString statusKey(const QJSValue& user)
{
    const QJSValue status = user.isObject() ? user.property(QStringLiteral("status")) : QJSValue();
    return status.toBool() ? status.toString() : QStringLiteral("z");
}

double positionOf(const QJSValue& user)
{
    const QJSValue position = user.isObject() ? user.property(QStringLiteral("pos")) : QJSValue();
    const double value = position.isNumber() ? position.toNumber() : 0;
    return std::isnan(value) ? 0 : value;
}

} // namespace

void UserLists::sortByStatusAndPosition(QJSValue users) const
{
    if (!users.isArray())
        return;
    const quint32 length = users.property(QStringLiteral("length")).toUInt();
    std::vector<SortEntry> entries;
    entries.reserve(length);
    for (quint32 index = 0; index < length; ++index) {
        QJSValue user = users.property(index);
        entries.push_back({statusKey(user), positionOf(user), std::move(user)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& first, const SortEntry& second) {
        if (first.status != second.status)
            return first.status < second.status;
        return first.position < second.position;
    });
    for (quint32 index = 0; index < length; ++index)
        users.setProperty(index, entries[index].user);
}

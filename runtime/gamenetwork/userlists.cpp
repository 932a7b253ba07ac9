/*
 * Sorts a script array of users natively: each held element's status key and position are read
 * once into entries, stable-sorted, and written back into the indices the array held, so holes and
 * length stay untouched.
 */
#include "runtime/gamenetwork/userlists.h"

#include "runtime/scriptarrays.h"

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
    // Any falsy status (undefined, null, "", 0, false) becomes "z"; keys compare by QString's
    // code-unit order, so "pending" < "requested" < "z".
    return status.toBool() ? status.toString() : QStringLiteral("z");
}

double positionOf(const QJSValue& user)
{
    const QJSValue position = user.isObject() ? user.property(QStringLiteral("pos")) : QJSValue();
    const double value = position.isNumber() ? position.toNumber() : 0;
    // NaN becomes 0 as well, because NaN compares false both ways and would break the ordering
    // that stable_sort needs.
    return std::isnan(value) ? 0 : value;
}

} // namespace

void UserLists::sortByStatusAndPosition(QJSValue users) const
{
    const QList<ScriptArrays::Element> held = ScriptArrays::heldElements(users);
    std::vector<SortEntry> entries;
    entries.reserve(size_t(held.size()));
    for (const ScriptArrays::Element& element : held)
        entries.push_back({statusKey(element.value), positionOf(element.value), element.value});
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& first, const SortEntry& second) {
        if (first.status != second.status)
            return first.status < second.status;
        return first.position < second.position;
    });
    for (qsizetype place = 0; place < held.size(); ++place)
        users.setProperty(held.at(place).index, entries[size_t(place)].user);
}

#pragma once

#include <QJSValue>
#include <QObject>

// Work on the game network's user lists done natively: a search result of hundreds of
// users is sorted once per reply, which in script cost more than making the rows shown.
class UserLists : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sorts the array in place: confirmed friends, then "pending", then "requested",
    // then users of any other status, then those without one; within one status by the
    // server's position ("pos"; 0 where it is no number), equal ones in their order.
    // The users take the places that users held (holes stay where they are, however
    // long the array says it is); anything but an array is left as it is.
    Q_INVOKABLE void sortByStatusAndPosition(QJSValue users) const;
};

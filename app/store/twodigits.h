#pragma once

#include <QString>

// A number from 0 to 99 as two digits ("07"), as dates and clock times show it.
inline QString twoDigits(int value)
{
    return QString(QChar(u'0' + value / 10)) + QChar(u'0' + value % 10);
}

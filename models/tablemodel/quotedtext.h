#pragma once

#include <QDebug>
#include <QString>
#include <QVariant>

// A text between double quotes, as the table model's QML warnings show names
// (QML's warning stream writes strings without them).
inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A value in Qt's debug notation, for instance QVariant(QString, "x").
inline QString debugText(const QVariant& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

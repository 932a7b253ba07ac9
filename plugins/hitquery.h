#pragma once

#include <QString>
#include <QUrlQuery>

// The ordered key/value pairs of one analytics hit. Encoded by Qt's URL query
// rules, except that "%" and "+" always travel percent-encoded (collect servers
// read a bare "+" as a blank) and an empty value still gets its "=".
class HitQuery
{
public:
    void add(const QString& key, const QString& value) { m_query.addQueryItem(escaped(key), escaped(value)); }
    QString encoded() const { return m_query.query(QUrl::FullyEncoded); }

private:
    static QString escaped(const QString& text)
    {
        if (text.isEmpty())
            return QStringLiteral("");
        return QString(text).replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
    }

    QUrlQuery m_query;
};

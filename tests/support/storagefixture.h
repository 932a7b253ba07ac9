#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

class CacheWriter;
class QQmlEngine;

// Writes a value of an engine's `Storage` database as it is stored: the JSON text of a
// key, as an earlier version or a damaged store left it. Whether it was written.
bool writeStoredText(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                     const QByteArray& text);

// A table of stored values read back by a store of cached records: the columns
// "stored" (nothing is stored when it is empty), "dropped", "kept", "ids" and "warns"
// (the value as a whole is unusable and the store says so).
void addStoredValueColumns();
// The rows of values that are no JSON object of records.
void addUnusableWholeValueRows();
// Writes the current row's stored value under `key`, and expects the store's
// `warning` when the row says it warns. Whether the value was written.
bool prepareStoredValue(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                        const QString& warning);
// The records a store must keep of the current row's value: the usable stored ones,
// none when nothing was stored.
QJsonObject keptRecords();
// Whether `writer`, handed what a store kept of the current row's value, writes the
// records kept under `key`.
bool writesTheKeptRecords(CacheWriter& writer, const QString& key);

// A store's records as one JSON object text, each member as the store holds it, in
// the store's member order.
template<class Store>
QByteArray storedRecordsText(const Store& store)
{
    QByteArray text = "{";
    for (const QString& id : store.ids()) {
        if (text.size() > 1)
            text += ',';
        text += QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':'
                + store.recordText(id).toUtf8();
    }
    return text + "}";
}

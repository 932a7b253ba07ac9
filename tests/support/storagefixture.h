#pragma once

#include <QByteArray>
#include <QString>

class QQmlEngine;

// Writes a value of an engine's `Storage` database as it is stored: the JSON text of a
// key, as an earlier version or a damaged store left it. Whether it was written.
bool writeStoredText(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                     const QByteArray& text);

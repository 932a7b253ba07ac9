#pragma once

#include <QObject>
#include <QString>

// Percent escapes of other players' texts, undone natively: the level editor judges
// every text of a community level by what it names, and a value of megabytes costs
// in script seconds per megabyte where it costs here what a scan of it costs.
class TextEscapes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The text with its percent escapes undone until none is left, as a reader of
    // addresses may undo them ("%252e" becomes "%2e" and then "."), in one scan however
    // often it was escaped. A text without an escape is returned as it is.
    Q_INVOKABLE QString percentDecoded(const QString& text) const;
};

#pragma once

#include <QVariantMap>

class QQuickItem;
class QString;

// Makes an item from the QML file fileName that lies next to the document declaring
// owner, in that document's context, as owner's visual and owned child, with the given
// initial (also required) properties. The file is loaded once per engine and kept:
// many objects of a long list make such parts lazily, on first use, from one
// component. Returns null and warns when the file has errors.
QQuickItem* createSharedItem(QQuickItem* owner, const QString& fileName, const QVariantMap& initialProperties);

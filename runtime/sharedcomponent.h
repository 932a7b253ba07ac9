#pragma once

#include <QVariantMap>

class QQmlContext;
class QQuickItem;
class QUrl;

// Makes an item from the QML file at url, in context, as a visual and owned child of
// parent, with the given initial (also required) properties. The file is loaded once
// per engine and kept: many objects of a long list make such parts lazily, on first
// use, from one component. Returns null and warns when the file has errors.
QQuickItem* createSharedItem(QQmlContext* context, const QUrl& url, QQuickItem* parent,
                             const QVariantMap& initialProperties);

#pragma once

#include <QString>
#include <QUrl>

namespace HttpKit {

// The path of a local file or Qt resource named by a URL ("file:", "qrc:" or a
// plain path); empty for any other URL, so that nothing is read over the network.
QString localFilePath(const QUrl& url);

} // namespace HttpKit

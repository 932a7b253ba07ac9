// Feeds fuzzed text to the file utilities' path and URL helpers. Besides not
// crashing, a local path must survive the round trip to a URL and back unchanged,
// and a directory derived from any text ends in "/".
#include "localfile.h"
#include "runtime/mipsofileutils.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "fuzz_fileurls";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return &app;
}

// An absolute local path that names a file by itself ("//" starts a network name).
bool isPlainAbsolutePath(const QString& text)
{
    return text.startsWith(QLatin1Char('/')) && !text.startsWith(QLatin1String("//"))
        && !text.contains(QChar(0));
}

void check(bool condition, const char* what, const QString& input)
{
    if (!condition)
        qFatal("%s for %s", what, qPrintable(input));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QUrl url(text, QUrl::TolerantMode);

    HttpKit::localFilePath(url);
    MipsoFileUtils::stripSchemeFromUrl(url);
    MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(url);
    MipsoFileUtils::findFileOrDirectoryIncludingResources(text);
    MipsoFileUtils::existsFileFromUrl(text);
    MipsoFileUtils::getPathUrl(text, url);
    const QString cropped = MipsoFileUtils::cropPathAndKeepFilename(text, size % 2);
    check(text.contains(cropped), "the cropped name is not part of the path", text);
    check(MipsoFileUtils::getAbsolutePathFromUrlString(text).endsWith(QLatin1Char('/')),
          "the directory does not end in a slash", text);

    if (isPlainAbsolutePath(text)) {
        const QUrl fileUrl = MipsoFileUtils::getUrlByAddingSchemeToFilename(text);
        check(fileUrl.isLocalFile() && fileUrl.toLocalFile() == text, "the path's URL names another file", text);
        check(MipsoFileUtils::stripSchemeFromUrl(QUrl::fromLocalFile(text)) == text,
              "the URL's path is not the file's path", text);
        check(HttpKit::localFilePath(QUrl::fromLocalFile(text)) == text, "the local file's path differs", text);
    }
    return 0;
}

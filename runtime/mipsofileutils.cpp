/*
 * Finds files and folders across the file system, the executable's folder, the bundle's Resources
 * folder and Qt resources, converts between plain paths and file:/qrc: URLs, and reads, writes and
 * removes whole files. Relative names for writing, reading, listing and removal are joined to the
 * documents folder cached by defaultWritablePath(). Every write goes through commitFile(), which
 * swaps the new content in only after a full write and flush. The only instance state is the
 * ordered search-path list that getMultiPathUrl() walks after putting the writable folder at its
 * front.
 */
#include "runtime/mipsofileutils.h"

#include "runtime/daxumapplication.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>

namespace {

// The two prefixes name the same resource; lookups turn one into the other by swapping the prefix,
// so "qrc:/a.png" and ":/a.png" reach the same file.
const QString kResourcePrefix = QStringLiteral(":/");
const QString kQrcResourcePrefix = QStringLiteral("qrc:/");

// The documents folder, computed once; worker threads read and fill it too.
QMutex defaultWritablePathMutex;
// Stays empty until a defaultWritablePath() call finds the documents location, so a failed lookup
// is retried on the next call.
QString defaultWritablePathCache;

bool existsAt(const QString& path)
{
    // An empty path counts as missing, so the empty result of a failed lookup can be passed
    // straight in.
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString directoryPart(const QString& filePath)
{
    // Everything before the last '/': "a/b/c.txt" gives "a/b", and "/c.txt" gives the empty
    // string, which makeParentDirectory takes as nothing to create.
    return filePath.left(filePath.lastIndexOf(QLatin1Char('/')));
}

QString withTrailingSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

MipsoFileUtils::MipsoFileUtils(QObject* parent)
    : QObject(parent)
{
}

bool MipsoFileUtils::existsFile(const QString& fileUrl)
{
    // Unlike existsFileWithoutAdoptions, the name may be relative or a qrc: URL; it exists when
    // any candidate of the resource-aware lookup does.
    return existsAt(findFileOrDirectoryIncludingResources(fileUrl));
}

bool MipsoFileUtils::existsFileWithoutAdoptions(const QString& fileUrl)
{
    return existsAt(fileUrl);
}

bool MipsoFileUtils::existsFileFromUrl(const QString& fileUrl)
{
    const QUrl url(fileUrl, QUrl::TolerantMode);
    // Only URLs that resolve to a local file are checked, so a qrc: URL or a bare path with no
    // scheme gives false.
    return url.isLocalFile() && existsAt(url.toLocalFile());
}

QString MipsoFileUtils::engineBasePath()
{
    // The ".." is not resolved: with the executable in /x/App.app/Contents/MacOS the result is
    // /x/App.app/Contents/MacOS/../Resources.
    return QStringLiteral("%1/../Resources").arg(applicationDirPath());
}

QString MipsoFileUtils::engineBaseUrlPath()
{
    return QStringLiteral("file://%1").arg(engineBasePath());
}

bool MipsoFileUtils::existsFileOrDirectoryIncludingResources(const QString& path)
{
    return !findFileOrDirectoryIncludingResources(path).isEmpty();
}

QString MipsoFileUtils::findFileOrDirectoryIncludingResources(const QString& path)
{
    const bool isResource = path.startsWith(kResourcePrefix);
    const bool isQrcUrl = path.startsWith(kQrcResourcePrefix);

    // Candidates are tried in order and the first that exists wins. For "img/a.png" that is
    // img/a.png, <app dir>/img/a.png, <Resources>/img/a.png, then :/img/a.png; "qrc:/img/a.png"
    // also gets ":/img/a.png" and finally the bare "img/a.png".
    QStringList candidates{path};
    if (QDir::isRelativePath(path)) {
        // Files deployed beside the executable, then in the bundle's resource folder.
        candidates << applicationDirPath() + QLatin1Char('/') + path;
        candidates << engineBasePath() + QLatin1Char('/') + path;
    }
    if (isQrcUrl)
        candidates << kResourcePrefix + path.mid(kQrcResourcePrefix.size());
    if (!isResource && !isQrcUrl)
        candidates << kResourcePrefix + path;
    if (isResource || isQrcUrl) {
        QString relative = isQrcUrl ? path.mid(kQrcResourcePrefix.size()) : path;
        if (relative.startsWith(kResourcePrefix))
            relative = relative.mid(kResourcePrefix.size());
        candidates << relative;
    }

    for (const QString& candidate : std::as_const(candidates)) {
        if (existsAt(candidate))
            return candidate;
    }
    // Empty when no candidate exists, which existsFileOrDirectoryIncludingResources tests for.
    return {};
}

QUrl MipsoFileUtils::getUrlByAddingSchemeToFilename(const QString& file)
{
    QString text = file;
    // Both resource spellings become qrc: URLs: "file::/img/a.png" drops five characters to
    // ":/img/a.png" and gains "qrc", while ":/img/a.png" just gains "qrc". Text already carrying
    // file:, qrc: or assets: is parsed as a URL; anything else is a local path.
    if (text.startsWith(QLatin1String("file::/")))
        text = QLatin1String("qrc") + text.mid(5);
    else if (text.startsWith(kResourcePrefix))
        text.prepend(QLatin1String("qrc"));
    else if (!text.startsWith(QLatin1String("file:")) && !text.startsWith(QLatin1String("qrc:"))
             && !text.startsWith(QLatin1String("assets:")))
        return QUrl::fromLocalFile(text); // "#", "?" and "%" are part of a file name
    return QUrl(text, QUrl::TolerantMode);
}

QString MipsoFileUtils::stripSchemeFromUrl(const QUrl& filepath)
{
    // Decoded, so that a name with "#", "?" or "%" comes back as it was written.
    if (filepath.isLocalFile())
        return filepath.toLocalFile();
    // A qrc: URL maps back to a resource path by putting ':' before its path, so "qrc:/a.png"
    // gives ":/a.png".
    if (filepath.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + filepath.path(QUrl::FullyDecoded);
    // With no scheme the URL is a relative reference and its decoded path is the name.
    if (filepath.scheme().isEmpty())
        return filepath.path(QUrl::FullyDecoded);
    // Any other scheme, such as assets:, goes to the string overload, which keeps it in place.
    return stripSchemeFromUrl(filepath.toString());
}

QString MipsoFileUtils::stripSchemeFromUrl(const QString& urlString)
{
    QString text = urlString;
    // "qrc:/a.png" becomes the resource path ":/a.png"; "qrcode.png" is a name.
    if (text.startsWith(QLatin1String("qrc:")))
        text = text.mid(3);
    for (const QLatin1String scheme : {QLatin1String("file://"), QLatin1String("file:")}) {
        if (text.startsWith(scheme))
            text = text.mid(scheme.size());
    }
    return text;
}

QString MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(const QUrl& filepath)
{
    const QString path = stripSchemeFromUrl(filepath);
    // For example qrc:/img/a.png becomes :/img/a.png and then img/a.png; a local file URL gives
    // its plain path.
    return path.startsWith(kResourcePrefix) ? path.mid(kResourcePrefix.size()) : path;
}

QString MipsoFileUtils::getAbsolutePathFromUrlString(const QString& filepath)
{
    const QFileInfo info(stripSchemeFromUrl(filepath));
    // A last component without "." names a directory; the result is always
    // a directory ending in "/" so that a name can be appended to it.
    if (!info.fileName().contains(QLatin1Char('.')))
        return withTrailingSlash(info.absoluteFilePath());
    return withTrailingSlash(info.absolutePath());
}

bool MipsoFileUtils::writeFile(const QString& file, const QString& stringData)
{
    // Text is stored as UTF-8, the encoding readFile decodes.
    return writeFile(file, stringData.toUtf8());
}

bool MipsoFileUtils::writeFile(const QString& file, const QByteArray& byteData)
{
    if (file.isEmpty()) {
        qWarning() << "[WARNING] writeFile - No filename specified!";
        return false;
    }
    // The folder is made first because QSaveFile creates its temporary file beside the target; a
    // failed mkpath only warns, and the open in commitFile then reports the failure.
    const QString path = prependDefaultWritablePathIfFileIsRelative(file);
    makeParentDirectory(path, "[WARNING] Could not create directory for writing file:");

    if (commitFile(path, byteData))
        return true;
    qWarning().noquote() << QStringLiteral("[WARNING] File open for %1 did not work.").arg(file);
    return false;
}

bool MipsoFileUtils::saveImage(const QString& fileName, const QImage& image, int quality)
{
    if (fileName.isEmpty()) {
        qWarning() << "[WARNING] saveImage - No filename specified!";
        return false;
    }
    if (image.isNull()) {
        qWarning() << "[WARNING] saveImage - No image specified or image is null!";
        return false;
    }
    const QString path = prependDefaultWritablePathIfFileIsRelative(fileName);
    makeParentDirectory(path, "[WARNING] saveImage - Could not create directory for writing file:");
    // The image is encoded in memory first, so a failed encode leaves any existing file untouched.
    // The format comes from the resolved path's suffix, e.g. "shot.jpg" saves JPEG; quality -1
    // keeps Qt's default.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, QFileInfo(path).suffix().toLatin1().constData(), quality) && commitFile(path, encoded);
}

bool MipsoFileUtils::writePrivateFile(const QString& path, const QByteArray& data)
{
    // Unlike writeFile, the path is used as given, not placed under the documents folder.
    makePrivateDirectory(directoryPart(path));
    return commitFile(path, data, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool MipsoFileUtils::makePrivateDirectory(const QString& path)
{
    // mkpath also succeeds for an existing folder, so 0700 is applied to it as well; parents
    // created along the way keep default permissions.
    return QDir().mkpath(path)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool MipsoFileUtils::commitFile(const QString& path, const QByteArray& data, QFileDevice::Permissions permissions)
{
    // QSaveFile would write to a link's target: the link goes, the file takes its place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    // Written to a temporary file and renamed over the target only when every byte was
    // written and flushed (a full disk takes some bytes and then none), so a failed
    // write leaves the old file as it was.
    QSaveFile saveFile(path);
    // An empty permission set, the default argument, skips setPermissions and keeps what QSaveFile
    // gives.
    if (!saveFile.open(QIODevice::WriteOnly) || (permissions && !saveFile.setPermissions(permissions)))
        return false;
    if (saveFile.write(data) != data.size() || !saveFile.flush()) {
        saveFile.cancelWriting();
        return false;
    }
    // commit() renames the temporary file over the target; on false the old file stays.
    return saveFile.commit();
}

QString MipsoFileUtils::readFile(const QString& file)
{
    // Text mode turns "\r\n" into "\n" before decoding; a missing, unreadable or empty file all
    // give an empty string.
    return QString::fromUtf8(readFileInternally(file, true));
}

QByteArray MipsoFileUtils::readFileBytes(const QString& file)
{
    return readFileInternally(file, false);
}

QString MipsoFileUtils::readFileBase64(const QString& fileName)
{
    // Base64 output is ASCII, so Latin-1 decoding keeps it unchanged.
    return QString::fromLatin1(readFileBytes(fileName).toBase64());
}

QStringList MipsoFileUtils::listFiles(const QUrl& path, const QStringList& nameFilter)
{
    // A relative folder is listed under the documents folder; only files, hidden ones included,
    // come back as bare names in no set order, and an empty filter matches all.
    const QDir directory(prependDefaultWritablePathIfFileIsRelative(stripSchemeFromUrl(path)));
    return directory.entryList(nameFilter, QDir::Files | QDir::Hidden, QDir::Unsorted);
}

bool MipsoFileUtils::copyFile(const QString& source, const QString& destination)
{
    const QByteArray data = readFileInternally(source, false);
    // An empty source looks the same as a missing one here, so copying an empty file returns false
    // and writes nothing.
    if (data.isEmpty())
        return false;
    return writeFile(destination, data);
}

QUrl MipsoFileUtils::getPathUrl(const QString& urlString, QObject* sourceObject)
{
    // Names with a scheme or resource prefix are converted as they are; anything else is appended
    // to the QML file's folder, so "img/a.png" from qrc:/ui/Main.qml gives qrc:/ui/img/a.png.
    // Without a QML context the base is empty and the name becomes a local file URL.
    static const QStringList keptPrefixes{QStringLiteral("qrc:"), QStringLiteral(":/"),
                                          QStringLiteral("assets:"), QStringLiteral("file:")};
    for (const QString& prefix : keptPrefixes) {
        if (urlString.startsWith(prefix))
            return getUrlByAddingSchemeToFilename(urlString);
    }
    return getUrlByAddingSchemeToFilename(getBasePath(sourceObject) + urlString);
}

QUrl MipsoFileUtils::getPathUrl(const QString& urlString, const QUrl& sourcePath)
{
    // For example a sourcePath of qrc:/ui/Main.qml gives ":/ui/", so "img/a.png" ends up as
    // qrc:/ui/img/a.png.
    return getUrlByAddingSchemeToFilename(getAbsolutePathFromUrlString(sourcePath.toString()) + urlString);
}

QString MipsoFileUtils::getBasePath(QObject* sourceObject)
{
    // Only objects created by a QML engine have a context; anything else gives an empty base.
    const QQmlContext* context = sourceObject ? QQmlEngine::contextForObject(sourceObject) : nullptr;
    if (!context)
        return {};
    const QString base = context->baseUrl().toString();
    // The context's base URL is the loading .qml file; cutting at its last '/' leaves its folder,
    // ending in '/'.
    return base.left(base.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
}

QUrl MipsoFileUtils::qmlEngineBaseUrlForObject(QObject* object)
{
    const QQmlEngine* engine = object ? qmlEngine(object) : nullptr;
    return engine ? engine->baseUrl() : QUrl();
}

QString MipsoFileUtils::storageLocation(MipsoFileUtils::StorageLocation type)
{
    return storageLocation(type, QString());
}

QString MipsoFileUtils::storageLocation(MipsoFileUtils::StorageLocation type, const QString& path)
{
    // The value is passed to QStandardPaths unchanged; a platform with no such location gives an
    // empty result.
    const QString location = QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(type));
    if (location.isEmpty())
        return {};
    // The folder is created before returning: "saves/a.json" makes only "saves" and returns the
    // absolute file path, while an empty path returns the location itself ending in '/'.
    const QFileInfo file(withTrailingSlash(location) + path);
    if (!QDir().mkpath(file.absolutePath()))
        return {};
    return path.isEmpty() ? withTrailingSlash(file.absolutePath()) : file.absoluteFilePath();
}

bool MipsoFileUtils::removeFile(const QString& fileName)
{
    if (fileName.isEmpty()) {
        qWarning() << "WARNING: no fileName given for removeFile, no removal possible";
        return false;
    }
    const QString path = prependDefaultWritablePathIfFileIsRelative(fileName);
    const QFileInfo info(path);
    // A missing file already counts as removed; a dangling link reports that it does not exist,
    // yet is still removed as a link.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

bool MipsoFileUtils::removeDir(const QString& dirName)
{
    if (dirName.isEmpty()) {
        qWarning() << "WARNING: no dirName given for removeDir, no removal possible";
        return false;
    }
    const QString path = prependDefaultWritablePathIfFileIsRelative(dirName);
    const QFileInfo info(path);
    // A link is removed as a link: nothing outside the tree is ever deleted.
    if (info.isSymLink())
        return QFile::remove(path);
    // A missing path or one that is not a folder returns true without removing anything.
    if (!info.isDir())
        return true;

    QDir directory(path);
    // Children are removed first, files and links one by one, folders recursively; the first
    // failure stops and leaves the rest in place, and rmdir below succeeds only on an empty
    // folder.
    const QFileInfoList entries = directory.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink()
            ? removeDir(entry.absoluteFilePath())
            : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return directory.rmdir(directory.absolutePath());
}

QString MipsoFileUtils::defaultWritablePath()
{
    QMutexLocker locker(&defaultWritablePathMutex);
    if (defaultWritablePathCache.isEmpty()) {
        // The lock is held across the lookup and the mkpath it does, so threads wait instead of
        // computing it twice. The result ends in '/', which
        // prependDefaultWritablePathIfFileIsRelative relies on when it appends a name directly.
        defaultWritablePathCache = storageLocation(DocumentsLocation);
        if (defaultWritablePathCache.isEmpty())
            qWarning() << "WARNING: defaultWritablePath() is still empty after reading the documenstLocation storage!";
    }
    return defaultWritablePathCache;
}

QString MipsoFileUtils::cropPathAndKeepFilename(const QString& path, bool cropFileExtension)
{
    QString result = path;
    // "a/b/c.tar.gz" gives "c.tar.gz", or "c.tar" with cropping, since only the last suffix goes.
    // A slash at index 0 is ignored, so "/c.txt" stays whole, as does a path ending in '/';
    // ".hidden" keeps its leading dot.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && !path.endsWith(QLatin1Char('/')))
        result = path.mid(slash + 1);
    if (cropFileExtension) {
        const qsizetype dot = result.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            result = result.left(dot);
    }
    return result;
}

void MipsoFileUtils::addSearchPath(const QString& path, int index)
{
    // Entries are stored ending in '/', so "a" and "a/" are one path and lookups append names
    // directly; an out-of-range index, -1 by default, appends.
    const QString directory = withTrailingSlash(path);
    if (m_searchPaths.contains(directory))
        return;
    if (index < 0 || index > m_searchPaths.size())
        m_searchPaths.append(directory);
    else
        m_searchPaths.insert(index, directory);
}

void MipsoFileUtils::removeSearchPath(const QString& path)
{
    m_searchPaths.removeAll(withTrailingSlash(path));
}

QStringList MipsoFileUtils::searchPaths() const
{
    return m_searchPaths;
}

QUrl MipsoFileUtils::getMultiPathUrl(const QUrl& url, QObject* contextObject)
{
    if (url.isEmpty())
        return {};
    // The documents folder joins the front of the list unless already present, so a same-named
    // file there is found before the other search paths.
    const QString writable = defaultWritablePath();
    if (!writable.isEmpty() && !m_searchPaths.contains(writable))
        m_searchPaths.prepend(writable);

    QString text = url.toString();
    QString contextCandidate;
    // A relative name without ":/" is tried beside the QML file of contextObject, then in the
    // search paths, and with a context that first candidate is returned even when missing; with no
    // context a miss gives an empty URL.
    const bool relativeName = url.isRelative() && !text.contains(kResourcePrefix);
    if (relativeName) {
        if (contextObject) {
            contextCandidate = getAbsolutePathFromUrlString(getBasePath(contextObject)) + text;
            if (existsAt(contextCandidate))
                return getUrlByAddingSchemeToFilename(contextCandidate);
        }
    } else {
        // An absolute URL that exists comes back unchanged. With a context, the part after the QML
        // file's folder is searched instead: qrc:/ui/img/a.png from qrc:/ui/Main.qml searches
        // "img/a.png".
        const QString stripped = stripSchemeFromUrl(text);
        if (existsAt(stripped))
            return url;
        if (contextObject) {
            const QString contextDirectory = getAbsolutePathFromUrlString(getBasePath(contextObject));
            text = stripped.startsWith(contextDirectory) ? stripped.mid(contextDirectory.size()) : stripped;
        } else if (stripped.startsWith(kResourcePrefix)) {
            if (existsAt(stripped.mid(kResourcePrefix.size())))
                return url;
            qWarning().noquote() << "WARNING: System: getMultiPathUrl(): absolute url supplied, but the file wasnt "
                                    "found and no contextObject given so we cannot search the searchpaths for url:"
                                 << text;
            return {};
        }
    }

    for (const QString& directory : std::as_const(m_searchPaths)) {
        const QString candidate = directory + text;
        if (existsAt(candidate))
            return getUrlByAddingSchemeToFilename(candidate);
    }

    if (contextObject && !contextCandidate.isEmpty())
        return getUrlByAddingSchemeToFilename(contextCandidate);
    // An absolute URL found nowhere is returned as given; a relative name gives an empty URL.
    return relativeName ? QUrl() : url;
}

QString MipsoFileUtils::storageLocationDisplayName(MipsoFileUtils::StorageLocation location)
{
    return QStandardPaths::displayName(static_cast<QStandardPaths::StandardLocation>(location));
}

bool MipsoFileUtils::openFile(const QString& fileName)
{
    // NativeUtils is a context property: first the parent's own QML context is asked, else the
    // root context of a DaxumApplication parent's engine.
    QQmlContext* context = QQmlEngine::contextForObject(parent());
    if (!context) {
        if (auto* application = qobject_cast<DaxumApplication*>(parent()); application && application->qmlEngine())
            context = application->qmlEngine()->rootContext();
    }
    QObject* nativeUtils = context ? context->contextProperty(QStringLiteral("nativeUtils")).value<QObject*>() : nullptr;
    if (!nativeUtils || !nativeUtils->inherits("NativeUtils")) {
        qWarning() << "FileUtils.openFile(): can't find NativeUtils context property.";
        return false;
    }
    bool opened = false;
    const QString url = getUrlByAddingSchemeToFilename(fileName).toString();
    // Called directly so the return value can be read back; if the call fails, opened stays false.
    // Plain paths become file: URLs first.
    QMetaObject::invokeMethod(nativeUtils, "openUrl", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, opened), Q_ARG(QString, url));
    return opened;
}

QString MipsoFileUtils::prependDefaultWritablePathIfFileIsRelative(const QString& fileName)
{
    const QString path = stripSchemeFromUrl(fileName);
    // Schemes go first: "qrc:/a.png" becomes ":/a.png", which counts as absolute and is kept,
    // while "notes.txt" becomes <documents>/notes.txt.
    return QDir::isRelativePath(path) ? defaultWritablePath() + path : path;
}

QString MipsoFileUtils::readablePath(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QString stripped = stripSchemeFromUrl(file);
    // A name that exists as given, such as a resource path or a file under the working directory,
    // is read from there; otherwise from the documents folder.
    return existsAt(stripped) ? stripped : prependDefaultWritablePathIfFileIsRelative(file);
}

bool MipsoFileUtils::isReadableFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QByteArray MipsoFileUtils::readFileInternally(const QString& file, bool textMode)
{
    const QString path = readablePath(file);
    if (!isReadableFile(path))
        return {};
    QFile input(path);
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (textMode)
        mode |= QIODevice::Text;
    if (!input.open(mode))
        return {};
    // Missing, unreadable and empty files all give an empty array.
    return input.readAll();
}

QString MipsoFileUtils::applicationDirPath()
{
    return QCoreApplication::applicationDirPath();
}

bool MipsoFileUtils::makeParentDirectory(const QString& filePath, const char* warning)
{
    const QString directory = directoryPart(filePath);
    // An empty folder part, as from "/c.txt", needs nothing made and succeeds; only a failed
    // mkpath warns.
    if (directory.isEmpty() || QDir().mkpath(directory))
        return true;
    qWarning().noquote() << warning << directory;
    return false;
}

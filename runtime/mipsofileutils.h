#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

// File utilities of the SDK: a resource-aware file lookup (file system, the
// application's resource folder, then the compiled-in Qt resources), conversions
// between paths and URLs, and whole-file reads and writes. Relative names for
// reading, writing, listing and removal are taken under the default writable
// path (the user's documents folder).
//
// Most operations keep no state and are static, so native code calls them
// without an instance, also from worker threads. One instance exists per
// application; it is offered to QML as the singleton FileUtils and as the
// context property "fileUtils", and it keeps the list of search paths.
class MipsoFileUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList searchPaths READ searchPaths)
    Q_PROPERTY(QString applicationDirPath READ applicationDirPath CONSTANT)

public:
    enum StorageLocation {
        DesktopLocation = QStandardPaths::DesktopLocation,
        DocumentsLocation = QStandardPaths::DocumentsLocation,
        FontsLocation = QStandardPaths::FontsLocation,
        ApplicationsLocation = QStandardPaths::ApplicationsLocation,
        MusicLocation = QStandardPaths::MusicLocation,
        MoviesLocation = QStandardPaths::MoviesLocation,
        PicturesLocation = QStandardPaths::PicturesLocation,
        TempLocation = QStandardPaths::TempLocation,
        HomeLocation = QStandardPaths::HomeLocation,
        DataLocation = 9,
        CacheLocation = QStandardPaths::CacheLocation,
        GenericDataLocation = QStandardPaths::GenericDataLocation,
        RuntimeLocation = QStandardPaths::RuntimeLocation,
        ConfigLocation = QStandardPaths::ConfigLocation,
        DownloadLocation = QStandardPaths::DownloadLocation,
        GenericCacheLocation = QStandardPaths::GenericCacheLocation,
        GenericConfigLocation = QStandardPaths::GenericConfigLocation,
        AppDataLocation = QStandardPaths::AppDataLocation,
        AppConfigLocation = QStandardPaths::AppConfigLocation,
        AppLocalDataLocation = QStandardPaths::AppLocalDataLocation
    };
    Q_ENUM(StorageLocation)

    explicit MipsoFileUtils(QObject* parent);

    Q_INVOKABLE static bool existsFile(const QString& fileUrl);
    Q_INVOKABLE static bool existsFileWithoutAdoptions(const QString& fileUrl);
    Q_INVOKABLE static bool existsFileFromUrl(const QString& fileUrl);
    Q_INVOKABLE static QString engineBasePath();
    Q_INVOKABLE static QString engineBaseUrlPath();
    Q_INVOKABLE static bool existsFileOrDirectoryIncludingResources(const QString& path);
    Q_INVOKABLE static QString findFileOrDirectoryIncludingResources(const QString& path);
    Q_INVOKABLE static QUrl getUrlByAddingSchemeToFilename(const QString& file);
    Q_INVOKABLE static QString stripSchemeFromUrl(const QUrl& filepath);
    Q_INVOKABLE static QString stripSchemeFromUrl(const QString& urlString);
    Q_INVOKABLE static QString getFilenameWithoutSchemeAndResourcePath(const QUrl& filepath);
    Q_INVOKABLE static QString getAbsolutePathFromUrlString(const QString& filepath);
    Q_INVOKABLE static bool writeFile(const QString& file, const QString& stringData);
    Q_INVOKABLE static bool writeFile(const QString& file, const QByteArray& byteData);
    Q_INVOKABLE static bool saveImage(const QString& fileName, const QImage& image, int quality = -1);
    Q_INVOKABLE static QString readFile(const QString& file);
    Q_INVOKABLE static QByteArray readFileBytes(const QString& file);
    Q_INVOKABLE static QString readFileBase64(const QString& fileName);
    Q_INVOKABLE static QStringList listFiles(const QUrl& path, const QStringList& nameFilter = {});
    Q_INVOKABLE bool copyFile(const QString& source, const QString& destination);
    Q_INVOKABLE static QUrl getPathUrl(const QString& urlString, QObject* sourceObject);
    Q_INVOKABLE static QUrl getPathUrl(const QString& urlString, const QUrl& sourcePath);
    Q_INVOKABLE static QString getBasePath(QObject* sourceObject);
    Q_INVOKABLE QUrl qmlEngineBaseUrlForObject(QObject* object);
    Q_INVOKABLE static QString storageLocation(MipsoFileUtils::StorageLocation type);
    Q_INVOKABLE static QString storageLocation(MipsoFileUtils::StorageLocation type, const QString& path);
    Q_INVOKABLE static bool removeFile(const QString& fileName);
    Q_INVOKABLE static bool removeDir(const QString& dirName);
    Q_INVOKABLE static QString defaultWritablePath();
    Q_INVOKABLE static QString cropPathAndKeepFilename(const QString& path, bool cropFileExtension = false);
    Q_INVOKABLE void addSearchPath(const QString& path, int index = -1);
    Q_INVOKABLE void removeSearchPath(const QString& path);
    Q_INVOKABLE QStringList searchPaths() const;
    Q_INVOKABLE QUrl getMultiPathUrl(const QUrl& url, QObject* contextObject = nullptr);
    Q_INVOKABLE QString storageLocationDisplayName(MipsoFileUtils::StorageLocation location);
    Q_INVOKABLE bool openFile(const QString& fileName);

    // Writes the file atomically for the user alone: mode 0600, a missing folder
    // made 0700. Secrets and the application's own data go through it.
    static bool writePrivateFile(const QString& path, const QByteArray& data);
    // Makes the folder (and its missing parents) and lets only the user in (0700).
    static bool makePrivateDirectory(const QString& path);

    static QString prependDefaultWritablePathIfFileIsRelative(const QString& fileName);
    // The path that readFile() reads the file (a URL or path) from.
    static QString readablePath(const QString& file);
    // Whether a file is read from the path: only a regular file or a resource, since
    // opening a FIFO or a device waits for a writer that may never come.
    static bool isReadableFile(const QString& path);
    static QByteArray readFileInternally(const QString& file, bool textMode);

    static QString applicationDirPath();

private:
    static bool makeParentDirectory(const QString& filePath, const char* warning);
    // Writes through a temporary file renamed over the target; a symbolic link at
    // the path is replaced by the file, never written through.
    static bool commitFile(const QString& path, const QByteArray& data, QFileDevice::Permissions permissions = {});

    QStringList m_searchPaths;
};

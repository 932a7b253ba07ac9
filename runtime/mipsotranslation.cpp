/*
 * Builds a chain of translators, one per catalogue folder, each installed into the application and
 * each loading the same language from its own folder. Selecting a language forwards it down the
 * chain, loads it here, and stores the choice in QSettings; setUseSystemLanguage walks the chain
 * the same way.
 */
#include "runtime/mipsotranslation.h"

#include "runtime/mipsofileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kUseSystemLanguageKey = QStringLiteral("useSystemLanguage");
const QString kCurrentLanguageKey = QStringLiteral("currentLanguage");
const QString kFallbackLanguage = QStringLiteral("en_EN");
// The SDK's catalogue folder, then the game module's.
const QStringList kSdkFolders{QStringLiteral("qml/Daxum/translations"), QStringLiteral("qml/DaxumGames/translations")};

// A language names a file inside the folder, never a path out of it.
bool isLanguageName(const QString& language)
{
    return !language.contains(QLatin1Char('/')) && !language.contains(QLatin1Char('\\'));
}

} // namespace

// With sdkInternal false the folders are "i18n" and then both SDK folders, giving three linked
// objects; true gives two.
MipsoTranslation::MipsoTranslation(QObject* application, bool sdkInternal)
    : MipsoTranslation(application, sdkInternal ? kSdkFolders : QStringList{QStringLiteral("i18n")} + kSdkFolders)
{
}

MipsoTranslation::MipsoTranslation(QObject* application, const QStringList& folders)
    : QObject(application)
    , m_translationFolder(folders.first())
{
    // The later folders' objects install their translators first, and Qt searches later installs
    // first, so this object's catalogue wins over those after it.
    if (folders.size() > 1)
        m_sdkTranslation = new MipsoTranslation(application, folders.mid(1));
    m_translator = new QTranslator(this);
    QCoreApplication::installTranslator(m_translator);
    // Read before selectStoredLanguage, which needs it to choose between the system and the stored
    // language.
    m_useSystemLanguage = QSettings().value(kUseSystemLanguageKey, false).toBool();
    selectStoredLanguage();
}

QString MipsoTranslation::language() const
{
    return {};
}

QString MipsoTranslation::activeLanguage() const
{
    return m_activeLanguage;
}

QString MipsoTranslation::systemLanguage() const
{
    return m_systemLanguage;
}

bool MipsoTranslation::useSystemLanguage() const
{
    return m_useSystemLanguage;
}

QString MipsoTranslation::translationFolder() const
{
    return m_translationFolder;
}

void MipsoTranslation::selectStoredLanguage()
{
    // A stored language wins over the system one; with nothing stored, a German system selects
    // "de_DE".
    m_systemLanguage = QLocale::system().name();
    QString language = QSettings().value(kCurrentLanguageKey).toString();
    if (language.isEmpty())
        language = m_systemLanguage;
    selectLanguage(language);
}

bool MipsoTranslation::selectLanguage(const QString& languageFile)
{
    if (!m_translator)
        return false;
    if (m_sdkTranslation)
        m_sdkTranslation->selectLanguage(languageFile);

    // A folder found nowhere gives an empty path, which leaves the translator empty.
    const QString folder = MipsoFileUtils::findFileOrDirectoryIncludingResources(m_translationFolder);
    // With the system language on, the requested name is only stored, not loaded.
    const QString language = m_useSystemLanguage ? m_systemLanguage : languageFile;
    m_activeLanguage = loadLanguage(language, folder);

    storeLanguageName(languageFile);
    emit activeLanguageChanged();
    emit languageChanged();
    return !m_activeLanguage.isEmpty();
}

// Loads the language, another country of it, or the fallback; returns the name
// loaded, or an empty text with the translator left empty.
QString MipsoTranslation::loadLanguage(const QString& language, const QString& folder)
{
    if (folder.isEmpty()) {
        // An empty folder would make the translator search the current directory.
        m_translator->load(nullptr, 0);
        return {};
    }
    if (isLanguageName(language)) {
        if (m_translator->load(language, folder))
            return language;

        // If "de_AT" is missing, the first de_*.qm by name loads, so a folder with de_CH.qm and
        // de_DE.qm gives "de_CH".
        const QString prefix = language.section(QLatin1Char('_'), 0, 0);
        const QStringList related = QDir(folder).entryList({prefix + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
        if (!related.isEmpty()) {
            const QString name = related.first().chopped(3);
            if (m_translator->load(name, folder))
                return name;
        }
    }
    return m_translator->load(kFallbackLanguage, folder) ? kFallbackLanguage : QString();
}

// Writes only what differs from the stored values: every write syncs the settings
// file to disk, and an unchanged language is selected at every start.
void MipsoTranslation::storeLanguageName(const QString& languageName)
{
    QSettings settings;
    const auto store = [&settings](const QString& key, const QVariant& value) {
        if (!settings.contains(key) || settings.value(key).toString() != value.toString())
            settings.setValue(key, value);
    };
    store(kUseSystemLanguageKey, m_useSystemLanguage);
    store(kCurrentLanguageKey, languageName);
}

void MipsoTranslation::setUseSystemLanguage(bool useSystemLanguage)
{
    // Stops at the first object already set to the value. Objects further down reload once while
    // this one selects, still with their old setting, and again when the loop reaches them.
    for (MipsoTranslation* translation = this; translation; translation = translation->m_sdkTranslation) {
        if (translation->m_useSystemLanguage == useSystemLanguage)
            return;
        translation->m_useSystemLanguage = useSystemLanguage;
        translation->selectStoredLanguage();
        emit translation->useSystemLanguageChanged();
    }
}

void MipsoTranslation::setTranslationFolder(const QString& translationFolder)
{
    if (translationFolder == m_translationFolder)
        return;
    m_translationFolder = translationFolder;
    emit translationFolderchanged(translationFolder);
    // Only this object's folder changes; the stored language is reselected and forwarded down the
    // chain.
    selectStoredLanguage();
}

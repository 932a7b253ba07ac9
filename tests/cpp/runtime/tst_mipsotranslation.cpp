/*
 * Tests for MipsoTranslation, run with the system locale forced to de_CH. Each test starts from
 * cleared settings, a fresh application object and a temporary working directory, then creates an
 * instance under that object. The tests check which catalogue becomes active, what is written to
 * QSettings, and in what order signals fire. Besides the created instance, the application object
 * holds further direct-child instances, such as the SDK's and the game module's, which
 * chainInstance finds by folder. record hooks signals into the shared m_log, so a test can compare
 * the exact emission sequence.
 */
#include "runtime/mipsotranslation.h"
#include "temporaryworkingdirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

// The catalogues :/i18n/de_DE.qm ("Hallo") and :/i18n/en_EN.qm ("Hello (en)")
// are compiled into this test; the system language is de_CH (set in main).
class TestMipsoTranslation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectLanguage_data();
    void selectLanguage();
    void systemLanguageIsLoadedButRequestIsStored();
    void startsWithStoredOrSystemLanguage();
    void startWithStoredLanguageWritesNothing();
    void missingFolderLoadsNothing();
    void signalOrder();
    void setUseSystemLanguage();
    void setTranslationFolder();
    void gameModuleCatalogue();

private:
    // Creates the instance under test as a child of the current application object; the tests
    // never delete it except once, so replacing or resetting m_application ends its life.
    MipsoTranslation* create();
    // Returns the first direct child of the application object whose translationFolder() equals
    // folder, or nullptr when none does.
    MipsoTranslation* chainInstance(const QString& folder) const;
    MipsoTranslation* sdkInstance() const;
    // Appends "<name>.<signal>" to m_log for each signal; the folder signal also logs its new
    // value, e.g. "app.translationFolder :/i18n".
    void record(MipsoTranslation* translation, const QString& name);

    std::unique_ptr<QObject> m_application;
    std::unique_ptr<TemporaryWorkingDirectory> m_workDir;
    QStringList m_log;
};

namespace {

// The result shows which catalogue is loaded: "Hallo" for de_DE, "Hello (en)" for en_EN, and the
// plain source text "Hello" when no translator matches.
QString hello()
{
    return QCoreApplication::translate("Fixture", "Hello");
}

} // namespace

void TestMipsoTranslation::init()
{
    // Stored currentLanguage and useSystemLanguage would change the start-up choice, so each test
    // begins as a first run.
    QSettings().clear();
    m_log.clear();
    // A new parent per test keeps chainInstance from finding instances left by an earlier test.
    m_application = std::make_unique<QObject>();
    // A folder "i18n" in the current directory would win over the resources.
    m_workDir = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(m_workDir->isActive());
}

void TestMipsoTranslation::cleanup()
{
    // Destroys the instances before the working directory is restored.
    m_application.reset();
    m_workDir.reset();
}

MipsoTranslation* TestMipsoTranslation::create()
{
    return new MipsoTranslation(m_application.get(), false);
}

// The instance of the application object's chain that reads `folder`.
MipsoTranslation* TestMipsoTranslation::chainInstance(const QString& folder) const
{
    // FindDirectChildrenOnly limits the search to the chain hanging directly off the application
    // object.
    const auto instances = m_application->findChildren<MipsoTranslation*>(QString(), Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(instances.begin(), instances.end(),
                                    [&](MipsoTranslation* instance) { return instance->translationFolder() == folder; });
    return found == instances.end() ? nullptr : *found;
}

// The SDK-internal instance for the SDK's own texts.
MipsoTranslation* TestMipsoTranslation::sdkInstance() const
{
    return chainInstance(QStringLiteral("qml/Daxum/translations"));
}

void TestMipsoTranslation::record(MipsoTranslation* translation, const QString& name)
{
    connect(translation, &MipsoTranslation::activeLanguageChanged, this, [=] { m_log << name + ".activeLanguage"; });
    connect(translation, &MipsoTranslation::languageChanged, this, [=] { m_log << name + ".language"; });
    connect(translation, &MipsoTranslation::useSystemLanguageChanged, this, [=] { m_log << name + ".useSystemLanguage"; });
    connect(translation, &MipsoTranslation::translationFolderchanged, this,
            [=](const QString& folder) { m_log << name + ".translationFolder " + folder; });
}

void TestMipsoTranslation::selectLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("text");
    // Columns are requested language, expected active catalogue and expected text.
    QTest::newRow("own file") << "de_DE" << "de_DE" << "Hallo";
    // No de_AT file exists, so the language part "de" selects de_DE.
    QTest::newRow("other country") << "de_AT" << "de_DE" << "Hallo";
    QTest::newRow("language only") << "de" << "de_DE" << "Hallo";
    // No French catalogue exists, so the fallback en_EN is loaded.
    QTest::newRow("no file: fallback") << "fr_FR" << "en_EN" << "Hello (en)";
    QTest::newRow("fallback itself") << "en_EN" << "en_EN" << "Hello (en)";
    // A path that leaves the folder is not used as a file name and ends in the fallback.
    QTest::newRow("path out of the folder") << "../i18n/de_DE" << "en_EN" << "Hello (en)";
}

void TestMipsoTranslation::selectLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, active);
    QFETCH(QString, text);
    MipsoTranslation* translation = create();
    QVERIFY(translation->selectLanguage(language));
    QCOMPARE(translation->activeLanguage(), active);
    QCOMPARE(hello(), text);
    // The request is stored as given, not the active language: "de_AT" is stored while de_DE is
    // active.
    QCOMPARE(QSettings().value("currentLanguage").toString(), language);
    QCOMPARE(QSettings().value("useSystemLanguage").toBool(), false);
    QCOMPARE(translation->language(), QString());
}

void TestMipsoTranslation::systemLanguageIsLoadedButRequestIsStored()
{
    // Set before create() so the new instance starts in system-language mode.
    QSettings().setValue("useSystemLanguage", true);
    MipsoTranslation* translation = create();
    QVERIFY(translation->useSystemLanguage());
    QCOMPARE(translation->systemLanguage(), QString("de_CH"));

    QVERIFY(translation->selectLanguage("en_EN"));
    // With system language on, de_CH still resolves to de_DE, and the explicit en_EN request is
    // only stored.
    QCOMPARE(translation->activeLanguage(), QString("de_DE"));
    QCOMPARE(hello(), QString("Hallo"));
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("en_EN"));
    QCOMPARE(QSettings().value("useSystemLanguage").toBool(), true);
}

void TestMipsoTranslation::startsWithStoredOrSystemLanguage()
{
    // First run: nothing stored, the system language de_CH finds de_DE.
    MipsoTranslation* first = create();
    QCOMPARE(first->activeLanguage(), QString("de_DE"));
    // On a first run the system language itself is stored as the current language.
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("de_CH"));

    // Replacing the parent deletes the first chain and acts as a restart.
    m_application = std::make_unique<QObject>();
    QSettings().setValue("currentLanguage", "fr_FR");
    MipsoTranslation* second = create();
    // The stored fr_FR has no catalogue, so the fallback is active.
    QCOMPARE(second->activeLanguage(), QString("en_EN"));
    QCOMPARE(hello(), QString("Hello (en)"));
    // The default folder "i18n" is missing from the empty working directory, so the compiled-in
    // resources are read.
    QCOMPARE(second->translationFolder(), QString("i18n"));

    // The SDK's own instance has no catalogue folder and loads nothing.
    const MipsoTranslation* sdk = sdkInstance();
    QVERIFY(sdk);
    QCOMPARE(sdk->translationFolder(), QString("qml/Daxum/translations"));
    QCOMPARE(sdk->activeLanguage(), QString());
}

// A start that selects the stored language leaves the settings file as it is: each
// write replaces the file (a new inode) and syncs it to disk.
void TestMipsoTranslation::startWithStoredLanguageWritesNothing()
{
    // The first start writes de_CH; deleting and syncing leaves a settings file whose inode can be
    // recorded.
    delete create();
    QSettings().sync();
    const QString path = QSettings().fileName();
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    m_application = std::make_unique<QObject>();
    MipsoTranslation* again = create();
    QCOMPARE(again->activeLanguage(), QString("de_DE"));
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // An equal inode means the second start, which finds de_CH already stored, did not rewrite the
    // file.
    QCOMPARE(after.st_ino, before.st_ino);

    // A different choice is still stored.
    QVERIFY(again->selectLanguage("en_EN"));
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("en_EN"));
}

void TestMipsoTranslation::missingFolderLoadsNothing()
{
    MipsoTranslation* translation = create();
    QVERIFY(translation->selectLanguage("de_DE"));
    // Catalogues in the current directory must not be picked up instead.
    QVERIFY(QFile::copy(":/i18n/de_DE.qm", "de_DE.qm"));
    QVERIFY(QFile::copy(":/i18n/en_EN.qm", "en_EN.qm"));

    translation->setTranslationFolder("missing");
    // With a folder that does not exist, the selection fails even though matching files sit in the
    // current directory.
    QVERIFY(!translation->selectLanguage("de_DE"));
    QCOMPARE(translation->activeLanguage(), QString());
    QCOMPARE(hello(), QString("Hello"));
    // The value from the earlier successful selection of the same language is still stored.
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("de_DE"));
}

void TestMipsoTranslation::signalOrder()
{
    MipsoTranslation* translation = create();
    record(sdkInstance(), "sdk");
    record(translation, "app");
    QVERIFY(translation->selectLanguage("de_DE"));
    // The SDK instance is updated before the application's, and each emits activeLanguage before
    // language.
    QCOMPARE(m_log, (QStringList{"sdk.activeLanguage", "sdk.language", "app.activeLanguage", "app.language"}));
}

void TestMipsoTranslation::setUseSystemLanguage()
{
    QSettings().setValue("currentLanguage", "fr_FR");
    MipsoTranslation* translation = create();
    MipsoTranslation* sdk = sdkInstance();
    record(sdk, "sdk");
    record(translation, "app");

    // false is already the value on a first run, so nothing is emitted.
    translation->setUseSystemLanguage(false);
    QCOMPARE(m_log, QStringList());

    translation->setUseSystemLanguage(true);
    // The switch reloads the chain once, then the flag reaches the SDK instance, which reloads
    // again and reports its own flag change.
    QCOMPARE(m_log, (QStringList{"sdk.activeLanguage", "sdk.language", "app.activeLanguage", "app.language",
                                 "app.useSystemLanguage",
                                 "sdk.activeLanguage", "sdk.language", "sdk.useSystemLanguage"}));
    QVERIFY(translation->useSystemLanguage());
    QVERIFY(sdk->useSystemLanguage());
    QCOMPARE(translation->activeLanguage(), QString("de_DE"));
    QCOMPARE(QSettings().value("useSystemLanguage").toBool(), true);
    // Switching to the system language keeps the previously stored choice.
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("fr_FR"));
}

void TestMipsoTranslation::setTranslationFolder()
{
    MipsoTranslation* translation = create();
    record(translation, "app");
    // "i18n" is already the folder, so no signal is sent.
    translation->setTranslationFolder("i18n");
    QCOMPARE(m_log, QStringList());

    translation->setTranslationFolder(":/i18n");
    // The folder signal comes first, then the reload from the new folder emits the language
    // signals.
    QCOMPARE(m_log, (QStringList{"app.translationFolder :/i18n", "app.activeLanguage", "app.language"}));
    QCOMPARE(translation->activeLanguage(), QString("de_DE"));
}

// The game module's catalogues come with the SDK's resources and follow every selection.
void TestMipsoTranslation::gameModuleCatalogue()
{
    MipsoTranslation* translation = create();
    const MipsoTranslation* games = chainInstance(QStringLiteral("qml/DaxumGames/translations"));
    QVERIFY(games);
    QVERIFY(translation->selectLanguage("de_DE"));
    QCOMPARE(games->activeLanguage(), QString("de_DE"));
    QCOMPARE(QCoreApplication::translate("MatchMakingView", "Start Game"), QString("Spiel starten"));
    QVERIFY(translation->selectLanguage("en_EN"));
    QCOMPARE(games->activeLanguage(), QString("en_EN"));
    // en_EN yields the source text for this context.
    QCOMPARE(QCoreApplication::translate("MatchMakingView", "Start Game"), QString("Start Game"));
}

int main(int argc, char** argv)
{
    // Must be set before the application object exists so the system language reads as de_CH.
    qputenv("LC_ALL", "de_CH.UTF-8");
    QCoreApplication application(argc, argv);
    // Organization domain and application name select the settings file shared by all tests.
    QCoreApplication::setOrganizationDomain("test.daxum");
    QCoreApplication::setApplicationName("tst_mipsotranslation");
    TestMipsoTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mipsotranslation.moc"

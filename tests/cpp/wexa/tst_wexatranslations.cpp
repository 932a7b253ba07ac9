/*
 * Checks the time tracker's translation catalogues and how one of them is chosen. The .ts sources
 * are read with QXmlStreamReader into Message records. These are compared between English and
 * German, against the compiled German .qm, and against the qsTr calls found by scanning the
 * application's QML and script files. The tests that choose a language create a MipsoTranslation
 * and read the result through QCoreApplication::translate, so they depend on the translator it
 * puts in effect. Each test starts with cleared settings and a temporary working directory from
 * init, and main sets LC_ALL to French before the application object exists.
 */
#include "runtime/mipsotranslation.h"
#include "temporaryworkingdirectory.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

// The time tracker's English and German catalogues, compiled into :/i18n and chosen
// by the translation object; the system language is French (set in main).
class TestWexaTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogueLanguage_data();
    void catalogueLanguage();
    void cataloguesHoldTheSameMessages();
    void germanKeepsPlaceholdersAndMarkup();
    void compiledGermanMatchesItsSource();
    void everyTextOfTheApplicationIsInBothCatalogues();
    void chosenCatalogueTranslates_data();
    void chosenCatalogueTranslates();
    void countedTextsTakeTheirForm_data();
    void countedTextsTakeTheirForm();
    void frenchSystemGetsEnglish();

private:
    // A new object for each test, handed to each MipsoTranslation made with new; cleanup destroys
    // it after the test.
    std::unique_ptr<QObject> m_application;
    std::unique_ptr<TemporaryWorkingDirectory> m_workDir;
};

namespace {

// One catalogue message, or one qsTr call found in a document, for which only context and source
// are filled.
struct Message
{
    QString context;
    QString source;
    QString translation;
    // A text with a count (%n): its forms, for one and for more.
    QStringList forms;
};

// Reads WEXA_I18N_DIR/<name>.ts in document order. Each name element sets the context for the
// messages after it, each source starts a new Message, and translation or numerusform elements go
// to the last one. A file that can't be opened, or an XML error, gives an empty list, which the
// callers' isEmpty checks turn into a failure.
QList<Message> readCatalogueSource(const QString& name)
{
    QFile file(QStringLiteral(WEXA_I18N_DIR "/%1.ts").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    // Whether the current message has numerus="yes". Its translation element is then not read as
    // text, so the reader goes on into its numerusform children, which are appended to forms.
    bool counted = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, xml.readElementText(), {}, {}});
        else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty())
            messages.last().forms.append(xml.readElementText());
        else if (xml.name() == QLatin1String("translation") && !counted && !messages.isEmpty())
            messages.last().translation = xml.readElementText();
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

// The placeholders and HTML tags of a text, sorted.
QStringList markup(const QString& text)
{
    // Matches a percent sign with one digit, or anything in angle brackets. %n does not match, so
    // a singular form may drop it. Example: "<b>%1</b>" gives %1, </b>, <b> after sorting, so the
    // order in a translation does not matter.
    static const QRegularExpression pattern(QStringLiteral("%\\d|<[^>]+>"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The key of the qsTr call whose argument starts at `at`: string literals, joined by
// "+" as lupdate reads them, then ")", or an empty disambiguation and a count
// (`, "", n)`). Anything else gives an empty key.
QString literalKey(const QString& source, qsizetype at)
{
    // Worked example: for qsTr("Hi " + 'you') the loop reads Hi and a space, sees +, reads you,
    // stops at ) and gives "Hi you". An escaped n becomes a newline; any other escape keeps only
    // the escaped character.
    QString key;
    for (;;) {
        while (at < source.size() && source.at(at).isSpace())
            ++at;
        if (at >= source.size() || (source.at(at) != u'"' && source.at(at) != u'\''))
            return {};
        const QChar quote = source.at(at++);
        while (at < source.size() && source.at(at) != quote) {
            QChar character = source.at(at++);
            if (character == u'\\' && at < source.size()) {
                character = source.at(at++);
                if (character == u'n')
                    character = u'\n';
            }
            key.append(character);
        }
        ++at;
        while (at < source.size() && source.at(at).isSpace())
            ++at;
        if (at < source.size() && source.at(at) == u')')
            return key;
        // After a literal, a comma, an empty string and another comma mean the counted form
        // qsTr("…", "", n). Any other second argument, such as a non-empty disambiguation, falls
        // through to the + check and gives an empty key.
        static const QRegularExpression counted(QStringLiteral("^,\\s*\"\"\\s*,"));
        if (counted.match(QStringView(source).mid(at)).hasMatch())
            return key;
        if (at >= source.size() || source.at(at) != u'+')
            return {};
        ++at;
    }
}

// The translatable texts of the application's documents, by the document's base name;
// a call whose argument is not made of string literals has an empty key.
QList<Message> readApplicationTexts()
{
    // The \b keeps names that merely end in qsTr from matching. capturedEnd is the position right
    // after the parenthesis, where literalKey starts.
    static const QRegularExpression call(QStringLiteral("\\bqsTr\\("));
    QList<Message> texts;
    QDirIterator files(QStringLiteral(WEXA_QML_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.mjs")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // baseName drops everything from the first dot, so Main.qml gives the context Main.
        const QString context = QFileInfo(file.fileName()).baseName();
        const QString source = QString::fromUtf8(file.readAll());
        // Every call is kept, with an empty key when literalKey gave up, so the test can name the
        // document.
        for (const auto& match : call.globalMatch(source))
            texts.append({context, literalKey(source, match.capturedEnd()), {}});
    }
    return texts;
}

} // namespace

void TestWexaTranslations::init()
{
    // The default QSettings opens under the names set in main. Clearing it removes a language
    // stored by an earlier test, so each test starts from the system language.
    QSettings().clear();
    m_application = std::make_unique<QObject>();
    // A folder "i18n" in the current directory would win over the resources.
    m_workDir = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(m_workDir->isActive());
}

void TestWexaTranslations::cleanup()
{
    m_application.reset();
    m_workDir.reset();
}

void TestWexaTranslations::catalogueLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    // The English catalogue is named en_EN but records en_US as its language.
    QTest::newRow("English") << ":/i18n/en_EN.qm" << "en_US";
    QTest::newRow("German") << ":/i18n/de_DE.qm" << "de_DE";
}

void TestWexaTranslations::catalogueLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(file));
    QCOMPARE(translator.language(), language);
}

void TestWexaTranslations::cataloguesHoldTheSameMessages()
{
    const auto english = readCatalogueSource(QStringLiteral("en_EN"));
    const auto german = readCatalogueSource(QStringLiteral("de_DE"));
    QVERIFY(!english.isEmpty());
    // Messages are compared by index, so both sources must list the same messages in the same
    // order, not only the same set.
    QCOMPARE(german.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        QCOMPARE(german.at(i).context, english.at(i).context);
        QCOMPARE(german.at(i).source, english.at(i).source);
    }
}

void TestWexaTranslations::germanKeepsPlaceholdersAndMarkup()
{
    const auto german = readCatalogueSource(QStringLiteral("de_DE"));
    QVERIFY(!german.isEmpty());
    for (const Message& message : german) {
        // A counted message checks each of its forms, any other message its translation; an empty
        // text fails, showing context and source. Example: the source "%n changes … %1 … %1" and
        // the form "Eine Änderung … %1 … %1" both give %1, %1.
        for (const QString& text : message.forms.isEmpty() ? QStringList{message.translation} : message.forms) {
            QVERIFY2(!text.isEmpty(), qPrintable(message.context + ": " + message.source));
            QCOMPARE(markup(text), markup(message.source));
        }
    }
}

// Every message of the source made it into the compiled catalogue.
void TestWexaTranslations::compiledGermanMatchesItsSource()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/de_DE.qm")));
    const auto german = readCatalogueSource(QStringLiteral("de_DE"));
    QVERIFY(!german.isEmpty());
    for (const Message& message : german) {
        if (message.forms.isEmpty()) {
            const QString compiled = translator.translate(qPrintable(message.context), qPrintable(message.source));
            QCOMPARE(compiled, message.translation);
            continue;
        }
        // German has a form for one and one for more.
        QCOMPARE(message.forms.size(), 2);
        for (int count : {1, 2})
            QCOMPARE(translator.translate(qPrintable(message.context), qPrintable(message.source), nullptr, count),
                     message.forms.at(count - 1));
    }
}

// Each text that a document marks for translation has its message in both catalogues,
// under the document's base name.
void TestWexaTranslations::everyTextOfTheApplicationIsInBothCatalogues()
{
    // Sets of (context, source) pairs, so the lookups ignore order and duplicates.
    QSet<QPair<QString, QString>> english;
    for (const Message& message : readCatalogueSource(QStringLiteral("en_EN")))
        english.insert({message.context, message.source});
    QSet<QPair<QString, QString>> german;
    for (const Message& message : readCatalogueSource(QStringLiteral("de_DE")))
        german.insert({message.context, message.source});
    const auto texts = readApplicationTexts();
    QVERIFY(!texts.isEmpty());
    for (const Message& text : texts) {
        const QString where = text.context + ": " + text.source;
        // An empty key means the call's argument was not made of string literals as literalKey
        // reads them.
        QVERIFY2(!text.source.isEmpty(), qPrintable(text.context + ": qsTr takes string literals only"));
        QVERIFY2(english.contains({text.context, text.source}), qPrintable("not in en_EN: " + where));
        QVERIFY2(german.contains({text.context, text.source}), qPrintable("not in de_DE: " + where));
    }
}

void TestWexaTranslations::chosenCatalogueTranslates_data()
{
    // The columns are the language asked for, the catalogue expected to be active, and a context
    // and key with the text they must show.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");

    // In the rows below, de_AT and de fall back to de_DE, while en_GB, en_US and fr_FR all end
    // with en_EN.
    QTest::newRow("German settings") << "de_DE" << "de_DE" << "SettingsPage" << "Settings" << "Einstellungen";
    QTest::newRow("Austrian German") << "de_AT" << "de_DE" << "ManageSettingsPage" << "Settings" << "Einstellungen";
    QTest::newRow("German without country") << "de" << "de_DE" << "SettingsPage" << "Clear Cache?" << "Cache löschen?";
    // The same key under two contexts gives two German texts, so the context is part of the
    // lookup.
    QTest::newRow("discard in the editor") << "de_DE" << "de_DE" << "WorklogDetailPage" << "Discard" << "Abbrechen";
    QTest::newRow("discard in a row") << "de_DE" << "de_DE" << "WorklogMobileDelegate" << "Discard" << "Verwerfen";
    QTest::newRow("German banner") << "de_DE" << "de_DE" << "LoginPage" << "There was an error signing in%1"
                                   << "Fehler beim Anmelden%1";
    QTest::newRow("German wait notice") << "de_DE" << "de_DE" << "RateLimitNotice"
                                        << "Jira asked to wait: it can be asked again in %1"
                                        << "Jira bittet zu warten: erneute Anfrage möglich in %1";
    QTest::newRow("German site switch question")
        << "de_DE" << "de_DE" << "ViewHelper"
        << "Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to "
           "Jira are saved on the current site, or Wexa tells you that they were not."
        << "Warnung: Laufende Timer und nicht gespeicherte Worklogs werden verworfen. Änderungen, die schon unterwegs "
           "zu Jira sind, werden auf der aktuellen Seite gespeichert, oder Wexa meldet, dass sie nicht gespeichert "
           "wurden.";
    QTest::newRow("German failed first load") << "de_DE" << "de_DE" << "TimingPage" << "Worklogs could not be loaded"
                                              << "Worklogs konnten nicht geladen werden";
    QTest::newRow("German pull to try again") << "de_DE" << "de_DE" << "TimingPage" << "Pull the list down to try again."
                                              << "Zum erneuten Laden die Liste nach unten ziehen.";
    // A key the catalogue lacks comes back unchanged.
    QTest::newRow("outside the catalogue") << "de_DE" << "de_DE" << "SettingsPage" << "General" << "General";
    // The English catalogue does not return every key as it is: it changes some, as here and in
    // the last French row.
    QTest::newRow("British English") << "en_GB" << "en_EN" << "SettingsPage" << "Clear Cache" << "Clear cache";
    QTest::newRow("English question") << "en_US" << "en_EN" << "SettingsPage" << "Clear Cache?" << "Clear Cache?";
    QTest::newRow("French") << "fr_FR" << "en_EN" << "SettingsPage" << "Settings" << "Settings";
    QTest::newRow("French, English row") << "fr_FR" << "en_EN" << "IssueDetailPage" << "Issue" << "Issues";
}

void TestWexaTranslations::chosenCatalogueTranslates()
{
    QFETCH(QString, requested);
    QFETCH(QString, loaded);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, shown);

    // Nothing here deletes it; it is given m_application, which cleanup destroys.
    auto* translation = new MipsoTranslation(m_application.get(), false);
    QVERIFY(translation->selectLanguage(requested));
    QCOMPARE(translation->activeLanguage(), loaded);
    // The text is read through QCoreApplication::translate, so the row passes only if the chosen
    // catalogue is in effect for the whole application.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(key)), shown);
}

// The reports of changes left unsent: one, or how many, in either language.
void TestWexaTranslations::countedTextsTakeTheirForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");

    // Both keys are looked up in the context Main. translate fills %n with the count and leaves %1
    // as it is, which is why the expected texts still hold %1.
    const QString switched = QStringLiteral("%n changes of your worklogs were not saved on %1: the site was switched "
                                            "while they were on their way. Switch back to %1 to make them again.");
    const QString signedOut = QStringLiteral("%n changes of your worklogs were not saved on %1: you were signed out "
                                             "while they were on their way. Sign in to %1 to make them again.");
    // English singular forms carry no %n: one change reads "A change", while three read "3
    // changes".
    QTest::newRow("one at a switch") << "en_US" << switched << 1
        << "A change of your worklogs was not saved on %1: the site was switched while it was on its way. Switch "
           "back to %1 to make it again.";
    QTest::newRow("three at a switch") << "en_US" << switched << 3
        << "3 changes of your worklogs were not saved on %1: the site was switched while they were on their way. "
           "Switch back to %1 to make them again.";
    QTest::newRow("one at a sign-out") << "en_US" << signedOut << 1
        << "A change of your worklogs was not saved on %1: you were signed out while it was on its way. Sign in to "
           "%1 to make it again.";
    QTest::newRow("two at a sign-out") << "en_US" << signedOut << 2
        << "2 changes of your worklogs were not saved on %1: you were signed out while they were on their way. "
           "Sign in to %1 to make them again.";
    QTest::newRow("one at a switch, German") << "de_DE" << switched << 1
        << "Eine Änderung Ihrer Worklogs wurde nicht auf %1 gespeichert: Die Seite wurde gewechselt, während sie "
           "unterwegs war. Wechseln Sie zurück zu %1, um sie erneut vorzunehmen.";
    QTest::newRow("two at a switch, German") << "de_DE" << switched << 2
        << "2 Änderungen Ihrer Worklogs wurden nicht auf %1 gespeichert: Die Seite wurde gewechselt, während sie "
           "unterwegs waren. Wechseln Sie zurück zu %1, um sie erneut vorzunehmen.";
    QTest::newRow("one at a sign-out, German") << "de_DE" << signedOut << 1
        << "Eine Änderung Ihrer Worklogs wurde nicht auf %1 gespeichert: Sie wurden abgemeldet, während sie "
           "unterwegs war. Melden Sie sich bei %1 an, um sie erneut vorzunehmen.";
    QTest::newRow("five at a sign-out, German") << "de_DE" << signedOut << 5
        << "5 Änderungen Ihrer Worklogs wurden nicht auf %1 gespeichert: Sie wurden abgemeldet, während sie "
           "unterwegs waren. Melden Sie sich bei %1 an, um sie erneut vorzunehmen.";
}

void TestWexaTranslations::countedTextsTakeTheirForm()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(int, count);
    QFETCH(QString, shown);

    auto* translation = new MipsoTranslation(m_application.get(), false);
    QVERIFY(translation->selectLanguage(language));
    // translate picks the form for count and puts count in place of %n; for example, count 5 in
    // German gives the second form, starting with 5.
    QCOMPARE(QCoreApplication::translate("Main", qPrintable(key), nullptr, count), shown);
}

void TestWexaTranslations::frenchSystemGetsEnglish()
{
    // No language is selected here: with the French system locale set in main, English is active.
    auto* translation = new MipsoTranslation(m_application.get(), false);
    QCOMPARE(translation->activeLanguage(), QString("en_EN"));
    // Settings were cleared in init, so this value was written by the construction: the system
    // language is stored, not the catalogue chosen.
    QCOMPARE(QSettings().value("currentLanguage").toString(), QString("fr_FR"));
    QCOMPARE(QCoreApplication::translate("SettingsPage", "Rate this App"), QString("Rate this app"));
}

int main(int argc, char** argv)
{
    // Set before the application object exists, so the French locale is in place for every test.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QCoreApplication application(argc, argv);
    // The default QSettings used by the tests opens under this domain and name.
    QCoreApplication::setOrganizationDomain("test.daxum");
    QCoreApplication::setApplicationName("tst_wexatranslations");
    TestWexaTranslations test;
    // qExec runs the private slots in declaration order, with init and cleanup around each test
    // and each _data function feeding its test.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wexatranslations.moc"

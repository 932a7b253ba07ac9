#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// Selects the user-interface language and loads its compiled translation file
// (<folder>/<language>.qm) into a translator installed in the application. The
// choice is kept in the settings store ("currentLanguage", "useSystemLanguage");
// a language without a file falls back to another country of the same language
// and then to "en_EN".
//
// The application's instance owns SDK-internal instances, a chain: one for the
// SDK's own texts, which owns one for the game module's texts. Each forwards every
// selection to the next; the later ones install their translators first, so the
// application's translations win over the SDK's, and those over the game module's.
class MipsoTranslation : public QObject
{
    Q_OBJECT
    // Always empty; its change signal lets qsTr(...) + translation.language bindings
    // re-evaluate after every selection.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString activeLanguage READ activeLanguage NOTIFY activeLanguageChanged)
    Q_PROPERTY(QString systemLanguage READ systemLanguage NOTIFY systemLanguageChanged)
    Q_PROPERTY(bool useSystemLanguage READ useSystemLanguage WRITE setUseSystemLanguage NOTIFY useSystemLanguageChanged)
    Q_PROPERTY(QString translationFolder READ translationFolder WRITE setTranslationFolder NOTIFY translationFolderchanged)

public:
    MipsoTranslation(QObject* application, bool sdkInternal);

    QString language() const;
    QString activeLanguage() const;
    QString systemLanguage() const;
    bool useSystemLanguage() const;
    QString translationFolder() const;

    Q_INVOKABLE bool selectLanguage(const QString& languageFile);
    Q_INVOKABLE void setUseSystemLanguage(bool useSystemLanguage);
    Q_INVOKABLE void storeLanguageName(const QString& languageName);
    Q_INVOKABLE void setTranslationFolder(const QString& translationFolder);

    void selectStoredLanguage();

signals:
    void languageChanged();
    void activeLanguageChanged();
    void systemLanguageChanged();
    void useSystemLanguageChanged();
    void translationFolderchanged(QString translationFolder);

private:
    // The first folder is this instance's; the others go to the rest of the chain.
    MipsoTranslation(QObject* application, const QStringList& folders);

    QString loadLanguage(const QString& language, const QString& folder);

    MipsoTranslation* m_sdkTranslation = nullptr;
    QTranslator* m_translator = nullptr;
    QString m_translationFolder;
    QString m_activeLanguage;
    QString m_systemLanguage;
    bool m_useSystemLanguage = false;
};

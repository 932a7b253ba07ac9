/*
 * Declares the QML-facing gateway object: properties with change signals for screen, input and
 * session state, invokables for dialogs, pickers, URLs, the keychain and discovery, and one
 * Finished signal per dialog carrying its result. The dialog invokables return nothing, so their
 * results reach QML only through those signals. The private part holds the lazily created
 * Keychain, the factory and current browser for discovery, and the stored property values that the
 * setters compare against before they notify.
 */
#pragma once

#include "runtime/native/edgeinset.h"

#include <QColor>
#include <QDate>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

// Keychain is only declared here, so the unique_ptr below needs the destructor to be defined in
// the source file, where Keychain is complete.
class Keychain;
class QQmlEngine;
class ServiceBrowser;

// The gateway from QML to what the operating system offers around an application:
// native dialogs and pickers, URLs and e-mail, the keychain, screen facts, network
// service discovery. Services that only phones have answer with neutral values.
class NativeUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displaySleepEnabled READ displaySleepEnabled WRITE setDisplaySleepEnabled NOTIFY displaySleepEnabledChanged)
    Q_PROPERTY(EdgeInset safeAreaInsets READ safeAreaInsets NOTIFY safeAreaInsetsChanged)
    Q_PROPERTY(int statusBarHeight READ statusBarHeight NOTIFY statusBarHeightChanged)
    Q_PROPERTY(ScreenOrientation preferredScreenOrientation READ preferredScreenOrientation WRITE setPreferredScreenOrientation NOTIFY preferredScreenOrientationChanged)
    Q_PROPERTY(ScreenOrientation screenOrientation READ screenOrientation NOTIFY screenOrientationChanged)
    Q_PROPERTY(SoftInputMode softInputMode READ softInputMode WRITE setSoftInputMode NOTIFY softInputModeChanged)
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY contactsChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QVariantList galleryPhotos READ galleryPhotos NOTIFY galleryPhotosChanged)
    Q_PROPERTY(QString connectionType READ getConnectionType NOTIFY connectionTypeChanged)
    Q_PROPERTY(bool nfcSessionActive READ nfcSessionActive NOTIFY nfcSessionActiveChanged)
    Q_PROPERTY(bool networkServiceDiscoveryActive READ networkServiceDiscoveryActive NOTIFY networkServiceDiscoveryActiveChanged)
    Q_PROPERTY(bool recognitionAvailable READ recognitionAvailable CONSTANT)
    Q_PROPERTY(bool onDeviceRecognitionAvailable READ onDeviceRecognitionAvailable CONSTANT)
    Q_PROPERTY(bool recognitionActive READ recognitionActive NOTIFY speechToTextRecognitionActiveChanged)

public:
    // Q_ENUM makes the names usable from QML; on desktop setStatusBarStyle accepts a style but
    // ignores it.
    enum StatusBarStyle {
        StatusBarStyleHidden = 0,
        StatusBarStyleWhite = 1,
        StatusBarStyleBlack = 2,
        StatusBarStyleSystem = 3,
        StatusBarStyleCustom = 4
    };
    Q_ENUM(StatusBarStyle)

    enum ScreenOrientation {
        // screenOrientation never returns Unspecified or Sensor; it yields only Default, Portrait
        // or Landscape.
        ScreenOrientationUnspecified = -1,
        ScreenOrientationDefault = 0,
        ScreenOrientationSensor = 1,
        ScreenOrientationPortrait = 2,
        ScreenOrientationLandscape = 3
    };
    Q_ENUM(ScreenOrientation)

    enum SoftInputMode {
        // On desktop the mode is only stored and notified.
        SoftInputModeUnspecified = 0,
        SoftInputModeAdjustResize = 1,
        SoftInputModeAdjustPan = 2,
        SoftInputModeAdjustNothing = 3
    };
    Q_ENUM(SoftInputMode)

    using ServiceBrowserFactory = std::function<ServiceBrowser*()>;

    // engine may be null, in which case the status bar context property and clearComponentCache do
    // nothing.
    NativeUtils(QQmlEngine* engine, QObject* parent);
    // Defined in the source file, where Keychain is a complete type.
    ~NativeUtils() override;

    // Where discovery searches come from; the default browses with Avahi.
    void setServiceBrowserFactory(ServiceBrowserFactory factory);

    bool displaySleepEnabled() const;
    void setDisplaySleepEnabled(bool enabled);
    EdgeInset safeAreaInsets() const;
    ScreenOrientation preferredScreenOrientation() const;
    void setPreferredScreenOrientation(ScreenOrientation orientation);
    ScreenOrientation screenOrientation() const;
    SoftInputMode softInputMode() const;
    void setSoftInputMode(SoftInputMode mode);
    QVariantList contacts() const;
    QVariantList galleryPhotos() const;
    bool nfcSessionActive() const;
    bool recognitionAvailable() const;
    bool onDeviceRecognitionAvailable() const;
    bool recognitionActive() const;

public slots:
    // Also the READ accessor of the networkServiceDiscoveryActive property; it is true while a
    // browser exists.
    bool networkServiceDiscoveryActive() const;
    // Starts a search with a fresh browser; it is refused with a warning while another search is
    // active.
    void startNetworkServiceDiscovery(const QString& serviceType, const QString& domain = QString(""));
    void stopNetworkServiceDiscovery();

public:
    // Emits textInputFinished before returning, with the text even when the dialog was cancelled.
    Q_INVOKABLE void displayTextInput(const QString& title, const QString& description = QString(),
                                      const QString& placeholder = QString(), const QString& text = QString(),
                                      const QString& okButtonTitle = QString(),
                                      const QString& cancelButtonTitle = QString());
    // buttons 1 gives OK alone, and any value with the bit of value 2 set adds Cancel.
    Q_INVOKABLE void displayMessageBox(const QString& title, const QString& description = QString(), int buttons = 1);
    Q_INVOKABLE void displayAlertDialog(const QString& title, const QString& description = QString(),
                                        const QString& okButtonTitle = QString(),
                                        const QString& cancelButtonTitle = QString());
    // Emits alertSheetFinished(-1) at once after a warning.
    Q_INVOKABLE void displayAlertSheet(const QString& title, const QStringList& items, bool cancelable);
    Q_INVOKABLE void displayCameraPicker();
    Q_INVOKABLE void displayImagePicker(const QString& title);
    // Emits filePickerFinished with file URL texts; an empty list means cancelled.
    Q_INVOKABLE void displayFilePicker(const QString& title = QString(), const QString& path = QString(),
                                       const QString& filter = QString(), const QString& selectedFilter = QString(),
                                       bool selectMultiple = false);
    // With no argument the picker starts on today's date; the overloads pass invalid dates for
    // missing bounds.
    Q_INVOKABLE void displayDatePicker();
    Q_INVOKABLE void displayDatePicker(const QDate& initialDate);
    Q_INVOKABLE void displayDatePicker(const QDate& initialDate, const QDate& minDate, const QDate& maxDate);
    // True only for an http, https, mailto or file address that the desktop accepted to open.
    Q_INVOKABLE bool openUrl(const QString& urlString);
    Q_INVOKABLE void sendEmail(const QString& to, const QString& subject = QString(), const QString& message = QString());
    Q_INVOKABLE void clearComponentCache();
    Q_INVOKABLE void vibrate();
    Q_INVOKABLE void provideSelectionFeedback();
    Q_INVOKABLE void provideImpactFeedback();
    Q_INVOKABLE void share(const QString& text, const QUrl& url);
    Q_INVOKABLE bool storeContacts(const QString& vCard);
    Q_INVOKABLE QVariantList getContacts(bool includeAllNumbers = false);
    Q_INVOKABLE QVariantList getContactsAllNumbers();
    Q_INVOKABLE QString getPhoneNumber();
    Q_INVOKABLE QString getPhoneCountryIso();
    Q_INVOKABLE bool openApp(const QString& launchParam);
    // identifier is the key in the Keychain; the write completes later, in call order.
    Q_INVOKABLE void setKeychainValue(const QString& identifier, const QString& value);
    Q_INVOKABLE QString getKeychainValue(const QString& identifier);
    Q_INVOKABLE void clearKeychainValue(const QString& identifier);
    // As many bytes of the system's random source as asked for (1 to 1024), in
    // hexadecimal: for values nobody may guess, such as an OAuth state.
    Q_INVOKABLE QString randomHexString(int byteCount) const;
    Q_INVOKABLE void setConnectionType(const QString& type);
    Q_INVOKABLE QString getConnectionType() const;
    // Has no effect on desktop.
    Q_INVOKABLE void setNewParent(QObject* child, QObject* newParent = nullptr);
    Q_INVOKABLE void setWindowColor(const QColor& color);
    Q_INVOKABLE void setStatusBarStyle(StatusBarStyle style);
    Q_INVOKABLE int statusBarHeight() const;
    Q_INVOKABLE void setStatusBarTapEnabled(bool enabled);
    Q_INVOKABLE void setStatusBarOpacity(float opacity);
    Q_INVOKABLE QString deviceModel() const;
    Q_INVOKABLE QString deviceManufacturer() const;
    Q_INVOKABLE bool isNfcAvailable();
    Q_INVOKABLE void startNfcNdefSession(const QString& message = QString());
    Q_INVOKABLE void stopNfcNdefSession();
    // Replaces the safe area insets, for example to test layouts; it always emits
    // safeAreaInsetsChanged.
    Q_INVOKABLE void setSimulatedEdgeInset(float top, float left, float bottom, float right);
    Q_INVOKABLE void fetchGalleryPhotos();
    Q_INVOKABLE void getCachedAssetPath(const QString& localIdentifer, const QJSValue& jsCallback = QJSValue());
    Q_INVOKABLE void setNfcSessionActive(bool active);
    Q_INVOKABLE void startSpeechToText(const QString& locale, bool onDevice = false, bool partialResults = false);
    Q_INVOKABLE void stopSpeechToText();
    Q_INVOKABLE void cancelSpeechToText();
    Q_INVOKABLE void setSpeechToTextRecognitionActive(bool active);

signals:
    void displaySleepEnabledChanged(bool enabled);
    void safeAreaInsetsChanged(EdgeInset safeAreaInsets);
    void statusBarHeightChanged(double height);
    void preferredScreenOrientationChanged();
    void screenOrientationChanged();
    void softInputModeChanged();
    void contactsChanged();
    void phoneNumberChanged();
    void galleryPhotosChanged();
    void connectionTypeChanged();
    void nfcSessionActiveChanged(bool active);
    void networkServiceDiscoveryActiveChanged();
    void speechToTextRecognitionActiveChanged(bool active);

    // Each Finished signal below that answers a display call is emitted from inside that call.
    void textInputFinished(bool accepted, QString enteredText);
    void messageBoxFinished(bool accepted);
    void alertDialogFinished(bool accepted);
    // index -1 means that no item was chosen.
    void alertSheetFinished(int index);
    // path is a file URL text, or the empty text when cancelled.
    void imagePickerFinished(bool accepted, QString path);
    void filePickerFinished(bool accepted, QStringList files);
    void cameraPickerFinished(bool accepted, QString path);
    void datePickerFinished(bool accepted, QDate date);
    void statusBarTapped();
    void nfcNdefPayloadDetected(QString payload, QString tagId);
    void nfcNdefError(QString reason);
    void networkServiceDiscovered(QVariantMap serviceData);
    void networkServiceRemoved(QVariantMap serviceData);
    // By the time this is emitted, discovery is already inactive, so a handler may start a new
    // search.
    void networkServiceDiscoveryFailed(QVariantMap errorData);
    void speechToTextResult(QString result, bool isFinal);
    void speechToTextError(QString error);
    void appLinkUrlReceived(QUrl appLinkUrl);

private:
    void watchFirstScreen();
    void endDiscovery();
    Keychain& keychain();

    // Not owned; may be null.
    QQmlEngine* m_engine = nullptr;
    // Created on first use by keychain().
    std::unique_ptr<Keychain> m_keychain;
    // Set by the constructor to make Avahi browsers; setServiceBrowserFactory replaces it.
    ServiceBrowserFactory m_serviceBrowserFactory;
    // Null when no search is running.
    QPointer<ServiceBrowser> m_serviceBrowser;
    bool m_displaySleepEnabled = false;
    // Stays default-constructed until setSimulatedEdgeInset sets it.
    EdgeInset m_safeAreaInsets;
    ScreenOrientation m_preferredScreenOrientation = ScreenOrientationDefault;
    SoftInputMode m_softInputMode = SoftInputModeUnspecified;
    // Stays "unknown" until setConnectionType sets it.
    QString m_connectionType = QStringLiteral("unknown");
    bool m_nfcSessionActive = false;
    bool m_recognitionActive = false;
};

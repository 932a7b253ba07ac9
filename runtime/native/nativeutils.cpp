/*
 * Desktop side of the QML gateway to the operating system. Each dialog call runs synchronously
 * through NativeDialogs and emits its Finished signal before it returns, so a QML handler of that
 * signal runs while the display call is still on the stack. Keychain calls all go to one Keychain,
 * created on first use. Network discovery keeps at most one ServiceBrowser at a time: a
 * replaceable factory makes it, and endDiscovery tears it down. Phone-only features answer with
 * empty, false or "unknown" values, some of them with a warning.
 */
#include "runtime/native/nativeutils.h"

#include "runtime/native/discovery/avahiservicebrowser.h"
#include "runtime/native/keychain.h"
#include "runtime/native/nativedialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

// engine may be null; setStatusBarStyle and clearComponentCache check it before use.
NativeUtils::NativeUtils(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_serviceBrowserFactory([] { return new AvahiServiceBrowser; })
{
    // Called for its side effect: it sets platformStatusBarVisible to false in the engine's root
    // context, so QML can read it from the start.
    setStatusBarStyle(StatusBarStyleSystem);
    // Connects to whichever screen is first at construction; screens that appear later are not
    // connected.
    watchFirstScreen();
}

NativeUtils::~NativeUtils() = default;

void NativeUtils::watchFirstScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    QScreen* screen = screens.first();
    // screenOrientation reads the first screen again on each call, so this signal only tells
    // bindings to re-read it.
    connect(screen, &QScreen::primaryOrientationChanged, this, &NativeUtils::screenOrientationChanged);
    // Nothing recomputes the insets here; the delayed signal lets bindings re-read
    // them once a rotation has settled.
    auto* insetsTimer = new QTimer(this);
    // Single-shot and restarted by each orientationChanged, so a burst of changes within 500 ms
    // gives one signal, 500 ms after the last change.
    insetsTimer->setSingleShot(true);
    insetsTimer->setInterval(500);
    // Emits the stored insets unchanged, since nothing here measures them.
    connect(insetsTimer, &QTimer::timeout, this, [this] { emit safeAreaInsetsChanged(m_safeAreaInsets); });
    connect(screen, &QScreen::orientationChanged, insetsTimer, qOverload<>(&QTimer::start));
}

bool NativeUtils::displaySleepEnabled() const
{
    return m_displaySleepEnabled;
}

void NativeUtils::setDisplaySleepEnabled(bool enabled)
{
    // Returns early on an equal value, so the change signal only fires on a real change; the other
    // setters below do the same.
    if (m_displaySleepEnabled == enabled)
        return;
    m_displaySleepEnabled = enabled;
    emit displaySleepEnabledChanged(enabled);
}

EdgeInset NativeUtils::safeAreaInsets() const
{
    return m_safeAreaInsets;
}

NativeUtils::ScreenOrientation NativeUtils::preferredScreenOrientation() const
{
    return m_preferredScreenOrientation;
}

void NativeUtils::setPreferredScreenOrientation(ScreenOrientation orientation)
{
    if (m_preferredScreenOrientation == orientation)
        return;
    // Warns but still stores the value and notifies, so QML bindings see the requested value even
    // though nothing here acts on it.
    qWarning("Error: preferredScreenOrientation not supported on desktop platforms");
    m_preferredScreenOrientation = orientation;
    emit preferredScreenOrientationChanged();
}

NativeUtils::ScreenOrientation NativeUtils::screenOrientation() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return ScreenOrientationDefault;
    // Maps Qt's four orientations onto two values; PrimaryOrientation and anything else give
    // Default.
    switch (screens.first()->primaryOrientation()) {
    case Qt::PortraitOrientation:
    case Qt::InvertedPortraitOrientation:
        return ScreenOrientationPortrait;
    case Qt::LandscapeOrientation:
    case Qt::InvertedLandscapeOrientation:
        return ScreenOrientationLandscape;
    default:
        return ScreenOrientationDefault;
    }
}

NativeUtils::SoftInputMode NativeUtils::softInputMode() const
{
    return m_softInputMode;
}

void NativeUtils::setSoftInputMode(SoftInputMode mode)
{
    if (m_softInputMode == mode)
        return;
    m_softInputMode = mode;
    emit softInputModeChanged();
}

QVariantList NativeUtils::contacts() const
{
    return {};
}

QVariantList NativeUtils::galleryPhotos() const
{
    return {};
}

bool NativeUtils::nfcSessionActive() const
{
    return m_nfcSessionActive;
}

bool NativeUtils::recognitionAvailable() const
{
    return false;
}

bool NativeUtils::onDeviceRecognitionAvailable() const
{
    return false;
}

bool NativeUtils::recognitionActive() const
{
    return m_recognitionActive;
}

void NativeUtils::displayTextInput(const QString& title, const QString& description, const QString& placeholder,
                                   const QString& text, const QString& okButtonTitle, const QString& cancelButtonTitle)
{
    // Blocks until the dialog closes; the signal is emitted from inside this call.
    const auto result = NativeDialogs::textInput(title, description, placeholder, text, okButtonTitle, cancelButtonTitle);
    emit textInputFinished(result.accepted, result.text);
}

void NativeUtils::displayMessageBox(const QString& title, const QString& description, int buttons)
{
    // For example, buttons 3 and a click on Cancel emit false.
    emit messageBoxFinished(NativeDialogs::messageBox(title, description, buttons));
}

void NativeUtils::displayAlertDialog(const QString& title, const QString& description,
                                     const QString& okButtonTitle, const QString& cancelButtonTitle)
{
    emit alertDialogFinished(NativeDialogs::alertDialog(title, description, okButtonTitle, cancelButtonTitle));
}

void NativeUtils::displayAlertSheet(const QString& title, const QStringList& items, bool cancelable)
{
    Q_UNUSED(title)
    Q_UNUSED(items)
    Q_UNUSED(cancelable)
    qWarning("Error: displayAlertSheet() not implemented on desktop platforms");
    // Answers at once with index -1, meaning that no item was chosen.
    emit alertSheetFinished(-1);
}

void NativeUtils::displayCameraPicker()
{
    qWarning("Error: displayCameraPicker() not implemented on desktop platforms");
    // The path is an empty string, not a null one.
    emit cameraPickerFinished(false, QString(""));
}

void NativeUtils::displayImagePicker(const QString& title)
{
    // Starts in the user's pictures folder with single selection, so files holds at most one file
    // URL text.
    const QStringList files = NativeDialogs::openFiles(
        title, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QCoreApplication::translate("NativeUtils", "Images (*.png *.xpm *.jpg)"), QString(), false);
    // value(0, "") gives the empty text when the dialog was cancelled.
    emit imagePickerFinished(!files.isEmpty(), files.value(0, QString("")));
}

void NativeUtils::displayFilePicker(const QString& title, const QString& path, const QString& filter,
                                    const QString& selectedFilter, bool selectMultiple)
{
    const QStringList files = NativeDialogs::openFiles(title, path, filter, selectedFilter, selectMultiple);
    emit filePickerFinished(!files.isEmpty(), files);
}

void NativeUtils::displayDatePicker()
{
    // Today's date with invalid minimum and maximum dates, which leave the calendar's own range in
    // place.
    displayDatePicker(QDate::currentDate(), QDate(), QDate());
}

void NativeUtils::displayDatePicker(const QDate& initialDate)
{
    displayDatePicker(initialDate, QDate(), QDate());
}

void NativeUtils::displayDatePicker(const QDate& initialDate, const QDate& minDate, const QDate& maxDate)
{
    const auto result = NativeDialogs::datePicker(initialDate, minDate, maxDate);
    emit datePickerFinished(result.accepted, result.date);
}

bool NativeUtils::openUrl(const QString& urlString)
{
    // TolerantMode repairs common input mistakes, such as unencoded spaces, before the scheme is
    // checked.
    const QUrl url(urlString, QUrl::TolerantMode);
    // Other schemes may start arbitrary registered handlers; only web, mail and
    // local files are handed on.
    static const QStringList allowedSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                               QStringLiteral("mailto"), QStringLiteral("file")};
    // The scheme is compared in lowercase, so HTTP: passes. A text without a scheme, such as a
    // bare path, has an empty scheme and is refused.
    if (!allowedSchemes.contains(url.scheme().toLower())) {
        qWarning().noquote() << QStringLiteral("NativeUtils: not opening \"%1\": only http, https, mailto and file "
                                               "addresses are opened.").arg(urlString);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void NativeUtils::sendEmail(const QString& to, const QString& subject, const QString& message)
{
    // Each part is fully percent-encoded; for example the subject "Hi & bye" becomes
    // subject=Hi%20%26%20bye, so an & or = inside a text cannot split the query.
    QByteArray mailto = "mailto:" + QUrl::toPercentEncoding(to);
    QByteArrayList query;
    // Only a null text leaves a part out; an empty but non-null subject still adds "subject=".
    if (!subject.isNull())
        query << "subject=" + QUrl::toPercentEncoding(subject);
    if (!message.isNull())
        query << "body=" + QUrl::toPercentEncoding(message);
    if (!query.isEmpty())
        mailto += '?' + query.join('&');
    // The text is already encoded, so it is parsed strictly; openUrl's scheme check does not apply
    // here because the scheme is always mailto.
    QDesktopServices::openUrl(QUrl::fromEncoded(mailto, QUrl::StrictMode));
}

void NativeUtils::clearComponentCache()
{
    // Components loaded after this are read from their source again; without an engine nothing
    // happens.
    if (m_engine)
        m_engine->clearComponentCache();
}

// No effect on desktop, and the same holds for the two feedback calls below.
void NativeUtils::vibrate()
{
}

void NativeUtils::provideSelectionFeedback()
{
}

void NativeUtils::provideImpactFeedback()
{
}

// Does nothing on desktop.
void NativeUtils::share(const QString& text, const QUrl& url)
{
    Q_UNUSED(text)
    Q_UNUSED(url)
}

// Always false: nothing is stored.
bool NativeUtils::storeContacts(const QString& vCard)
{
    Q_UNUSED(vCard)
    return false;
}

QVariantList NativeUtils::getContacts(bool includeAllNumbers)
{
    Q_UNUSED(includeAllNumbers)
    return {};
}

QVariantList NativeUtils::getContactsAllNumbers()
{
    return {};
}

QString NativeUtils::getPhoneNumber()
{
    return QString("");
}

QString NativeUtils::getPhoneCountryIso()
{
    return QString("");
}

bool NativeUtils::openApp(const QString& launchParam)
{
    Q_UNUSED(launchParam)
    return false;
}

Keychain& NativeUtils::keychain()
{
    if (!m_keychain) {
        // Empty names are dropped so the join leaves no stray slash: an empty domain with the name
        // App gives "App", and both set give "x.org/App".
        QStringList names = {QCoreApplication::organizationDomain(), QCoreApplication::applicationName()};
        names.removeAll(QString());
        // Each data folder has its own entries (two homes or installations of the user
        // may be signed in to different servers); they were once shared by all of them.
        const QString application = names.join(QLatin1Char('/'));
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The service name is the application name, a colon and the data folder, for example
        // "App:/home/u/.local/share/App". The bare application name is the former service, so an
        // entry stored only under that name moves to the new name when it is read.
        m_keychain = std::make_unique<Keychain>(application + QLatin1Char(':') + dataFolder, application);
    }
    // Created on the first keychain call rather than in the constructor, and owned by m_keychain.
    return *m_keychain;
}

void NativeUtils::setKeychainValue(const QString& identifier, const QString& value)
{
    // Returns at once; the write reaches the store later, in call order.
    keychain().setValue(identifier, value);
}

QString NativeUtils::getKeychainValue(const QString& identifier)
{
    // Lets earlier writes finish first, so it returns what was last set, or the empty text when
    // the key has none.
    return keychain().value(identifier);
}

void NativeUtils::clearKeychainValue(const QString& identifier)
{
    // Removes the key from the store and from the file store alike.
    keychain().remove(identifier);
}

QString NativeUtils::randomHexString(int byteCount) const
{
    // qBound clamps the count: 0 or less gives 1 byte, and 5000 gives 1024. Leaving the bytes
    // uninitialized is fine because generate fills every one of them.
    QByteArray bytes(qBound(1, byteCount, 1024), Qt::Uninitialized);
    // Draws from the operating system's random source rather than a seeded generator.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    // Two hex characters per byte: 16 bytes give 32 characters.
    return QString::fromLatin1(bytes.toHex());
}

void NativeUtils::setConnectionType(const QString& type)
{
    if (m_connectionType == type)
        return;
    m_connectionType = type;
    emit connectionTypeChanged();
}

QString NativeUtils::getConnectionType() const
{
    return m_connectionType;
}

void NativeUtils::setNewParent(QObject* child, QObject* newParent)
{
    Q_UNUSED(child)
    Q_UNUSED(newParent)
}

void NativeUtils::setWindowColor(const QColor& color)
{
    Q_UNUSED(color)
}

void NativeUtils::setStatusBarStyle(StatusBarStyle style)
{
    Q_UNUSED(style)
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QStringLiteral("platformStatusBarVisible"), false);
}

int NativeUtils::statusBarHeight() const
{
    // The desktop has no status bar, so its height is always 0.
    return 0;
}

void NativeUtils::setStatusBarTapEnabled(bool enabled)
{
    Q_UNUSED(enabled)
}

void NativeUtils::setStatusBarOpacity(float opacity)
{
    Q_UNUSED(opacity)
}

QString NativeUtils::deviceModel() const
{
    // Both device facts are the fixed text "unknown".
    return QStringLiteral("unknown");
}

QString NativeUtils::deviceManufacturer() const
{
    return QStringLiteral("unknown");
}

bool NativeUtils::isNfcAvailable()
{
    // Warns on every call and reports that NFC is absent.
    qWarning("Warning: NFC NDEF not supported on this platform.");
    return false;
}

void NativeUtils::startNfcNdefSession(const QString& message)
{
    Q_UNUSED(message)
    qWarning("Warning: NFC NDEF not supported on this platform.");
}

void NativeUtils::stopNfcNdefSession()
{
    qWarning("Warning: NFC NDEF not supported on this platform.");
}

void NativeUtils::setSimulatedEdgeInset(float top, float left, float bottom, float right)
{
    // The only place here where the insets change; it emits even when the new values equal the old
    // ones.
    m_safeAreaInsets = EdgeInset(top, left, bottom, right);
    emit safeAreaInsetsChanged(m_safeAreaInsets);
}

void NativeUtils::fetchGalleryPhotos()
{
}

void NativeUtils::getCachedAssetPath(const QString& localIdentifer, const QJSValue& jsCallback)
{
    Q_UNUSED(localIdentifer)
    Q_UNUSED(jsCallback)
}

// Only stores and notifies; no NFC session starts or stops.
void NativeUtils::setNfcSessionActive(bool active)
{
    if (m_nfcSessionActive == active)
        return;
    m_nfcSessionActive = active;
    emit nfcSessionActiveChanged(active);
}

void NativeUtils::startSpeechToText(const QString& locale, bool onDevice, bool partialResults)
{
    Q_UNUSED(locale)
    Q_UNUSED(onDevice)
    Q_UNUSED(partialResults)
    qWarning("Warning: SpeechToText not supported on this platform.");
}

void NativeUtils::stopSpeechToText()
{
    qWarning("Warning: SpeechToText not supported on this platform.");
}

void NativeUtils::cancelSpeechToText()
{
    qWarning("Warning: SpeechToText not supported on this platform.");
}

void NativeUtils::setSpeechToTextRecognitionActive(bool active)
{
    if (m_recognitionActive == active)
        return;
    m_recognitionActive = active;
    emit speechToTextRecognitionActiveChanged(active);
}

void NativeUtils::setServiceBrowserFactory(ServiceBrowserFactory factory)
{
    // Applies to the next start; a browser that is already running is kept.
    m_serviceBrowserFactory = std::move(factory);
}

bool NativeUtils::networkServiceDiscoveryActive() const
{
    // The QPointer converts to true while it points to a live browser, and it becomes null by
    // itself when the browser is destroyed.
    return m_serviceBrowser;
}

void NativeUtils::startNetworkServiceDiscovery(const QString& serviceType, const QString& domain)
{
    // Only one search runs at a time; a second start is refused with a warning and changes
    // nothing.
    if (m_serviceBrowser) {
        qWarning("NativeUtils: network service discovery already active. Use stopServiceDiscovery() before "
                 "starting another search.");
        return;
    }
    // The factory is called anew for each start. It must return a new, non-null browser, because
    // the browser is reparented here and later deleted.
    ServiceBrowser* browser = m_serviceBrowserFactory();
    // With this as parent, a browser that is still running is deleted together with NativeUtils.
    browser->setParent(this);
    connect(browser, &ServiceBrowser::serviceDiscovered, this, &NativeUtils::networkServiceDiscovered);
    connect(browser, &ServiceBrowser::serviceRemoved, this, &NativeUtils::networkServiceRemoved);
    connect(browser, &ServiceBrowser::searchFailed, this, [this](const QVariantMap& errorData) {
        // Over before the signal, so that its handlers may start a new search.
        endDiscovery();
        emit networkServiceDiscoveryFailed(errorData);
    });
    // Set before start, so a browser that reports failure from inside start finds an active search
    // for endDiscovery to end.
    m_serviceBrowser = browser;
    browser->start(serviceType, domain);
    emit networkServiceDiscoveryActiveChanged();
}

void NativeUtils::stopNetworkServiceDiscovery()
{
    if (!m_serviceBrowser) {
        qWarning("NativeUtils: network service discovery not active. Use startServiceDiscovery() to start searching.");
        return;
    }
    endDiscovery();
}

void NativeUtils::endDiscovery()
{
    // The field is cleared first, so networkServiceDiscoveryActive is already false in handlers of
    // the change signal, and a new start is accepted there.
    ServiceBrowser* browser = m_serviceBrowser;
    m_serviceBrowser = nullptr;
    // Cuts every connection from the browser to this, including the failure lambda, so events the
    // old browser still sends are not forwarded.
    browser->disconnect(this);
    // deleteLater rather than delete: endDiscovery may run inside the browser's own searchFailed
    // emission, and deleting the sender there would destroy it in the middle of its emit.
    browser->deleteLater();
    emit networkServiceDiscoveryActiveChanged();
}

/*
 * Declares the AR view item's QML properties. Each is backed by a field and, where it has a
 * setter, by a platform_ hook that the setter calls after storing the value. The hooks are empty
 * bodies on this platform, so the properties only keep and announce state. The constructor's
 * WindowFrameTracker follows the item's position and size, and itemInitialized pushes the stored
 * state to the native side once the plugin is up.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QUrl>
#include <QVariant>

class WindowFrameTracker;

// The Wikitude augmented-reality view laid over the item, with its camera and
// location settings. Its SDK exists only on mobile platforms; the item still
// follows its place on screen.
class WikitudeItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl arWorldSource READ arWorldSource WRITE setArWorldSource NOTIFY arWorldSourceChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(CameraResolution cameraResolution MEMBER m_cameraResolution)
    Q_PROPERTY(CameraFocusMode cameraFocusMode MEMBER m_cameraFocusMode)
    Q_PROPERTY(CameraPosition cameraPosition READ cameraPosition WRITE setCameraPosition NOTIFY cameraPositionChanged)
    Q_PROPERTY(double cameraManualFocusDistance READ cameraManualFocusDistance WRITE setCameraManualFocusDistance
                   NOTIFY cameraManualFocusDistanceChanged)
    Q_PROPERTY(bool overrideLocation READ overrideLocation WRITE setOverrideLocation NOTIFY overrideLocationChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY latitudeChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY longitudeChanged)
    Q_PROPERTY(double altitude READ altitude WRITE setAltitude NOTIFY altitudeChanged)
    Q_PROPERTY(double locationAccuracy READ locationAccuracy WRITE setLocationAccuracy NOTIFY locationAccuracyChanged)

public:
    enum CameraPosition { UnspecifiedCamera, FrontCamera, BackCamera };
    Q_ENUM(CameraPosition)
    enum CameraResolution { SD, HD, FullHD, AutoResolution };
    Q_ENUM(CameraResolution)
    enum CameraFocusMode { AutoFocus, AutoFocusContinuous, ManualFocus };
    Q_ENUM(CameraFocusMode)

    explicit WikitudeItem(QQuickItem* parent = nullptr);
    ~WikitudeItem() override;

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QUrl& arWorldSource() const { return m_arWorldSource; }
    void setArWorldSource(const QUrl& source);
    bool running() const { return m_running; }
    void setRunning(bool running);
    CameraPosition cameraPosition() const { return m_cameraPosition; }
    void setCameraPosition(CameraPosition position);
    double cameraManualFocusDistance() const { return m_cameraManualFocusDistance; }
    void setCameraManualFocusDistance(double distance);
    bool overrideLocation() const { return m_overrideLocation; }
    void setOverrideLocation(bool overrideLocation);
    double latitude() const { return m_latitude; }
    void setLatitude(double latitude);
    double longitude() const { return m_longitude; }
    void setLongitude(double longitude);
    double altitude() const { return m_altitude; }
    void setAltitude(double altitude);
    double locationAccuracy() const { return m_locationAccuracy; }
    void setLocationAccuracy(double accuracy);

    QSizeF getSizeOfQuickItem() const { return size(); }

public slots:
    // Does nothing on this platform: no script is run and no javascriptCallback follows.
    void callJavascript(const QString&) {}

signals:
    void arWorldSourceChanged(const QUrl& arWorldSource);
    void runningChanged(bool running);
    void cameraPositionChanged(WikitudeItem::CameraPosition cameraPosition);
    void cameraManualFocusDistanceChanged(double cameraManualFocusDistance);
    void overrideLocationChanged(bool overrideLocation);
    void latitudeChanged(double latitude);
    void longitudeChanged(double longitude);
    void altitudeChanged(double altitude);
    void locationAccuracyChanged(double locationAccuracy);
    void javascriptCallback(const QVariant& jsObject);

protected:
    void itemInitialized() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Stores a changed coordinate and hands the location on when it is overridden.
    bool setLocationValue(double& field, double value);
    // Empty bodies on this platform, so every call from the setters, the tracker callback and
    // itemInitialized has no effect.
    void platform_init() {}
    void platform_destroy() {}
    void platform_updateViewPosition() {}
    void platform_setArWorldSource() {}
    void platform_setRunning() {}
    void platform_setOverrideLocation() {}
    void platform_setLocation() {}
    void platform_setCameraSettings() {}
    void platform_visibleChanged() {}

    QUrl m_arWorldSource;
    // True by default, so itemInitialized starts the view unless QML has set running to false
    // first.
    bool m_running = true;
    // cameraResolution and cameraFocusMode are MEMBER properties. A write from QML lands here
    // directly, with no signal and no call to platform_setCameraSettings; only the camera position
    // and focus distance setters make that call.
    CameraResolution m_cameraResolution = AutoResolution;
    CameraFocusMode m_cameraFocusMode = AutoFocusContinuous;
    CameraPosition m_cameraPosition = BackCamera;
    // Its setter compares with qFuzzyCompare, so changes within a relative 1e-12 are ignored.
    double m_cameraManualFocusDistance = 0;
    // True by default, so the four location fields below go to platform_setLocation at
    // initialization and on each change.
    bool m_overrideLocation = true;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = -32768;
    double m_locationAccuracy = 1;
    // Created in the constructor with this item as its parent, and deleted by the destructor
    // before platform_destroy.
    WindowFrameTracker* m_tracker;
};

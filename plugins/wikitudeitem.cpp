/*
 * Each setter returns early on an unchanged value, otherwise it stores the value, hands it to the
 * matching platform_ hook and emits its signal. platform_setLocation is held back until the item
 * is initialized, and itemInitialized then replays the stored state in one pass. Meanwhile a
 * WindowFrameTracker pushes the item's place to the native view after frames in which it moved or
 * resized.
 */
#include "plugins/wikitudeitem.h"

#include "plugins/windowframetracker.h"

WikitudeItem::WikitudeItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_tracker(new WindowFrameTracker(this, WindowFrameTracker::Follow::PositionAndSize, [this] {
        // Frames can be swapped before the plugin is ready, so positions are pushed to the native
        // view only after that.
        if (pluginIsReady())
            platform_updateViewPosition();
    }))
{
    initPlugin(QStringLiteral("Mipso.plugins.wikitude"), QStringLiteral("1.0"));
}

WikitudeItem::~WikitudeItem()
{
    // Deleted before platform_destroy, so no frame check can move the native view after it is torn
    // down.
    delete m_tracker;
    platform_destroy();
}

void WikitudeItem::itemInitialized()
{
    // Init runs first, then the view's place and the stored settings follow. The location is set
    // only when overridden, and running only when true, which is its default.
    platform_init();
    platform_updateViewPosition();
    platform_setArWorldSource();
    platform_setOverrideLocation();
    if (m_overrideLocation)
        platform_setLocation();
    if (m_running)
        platform_setRunning();
}

void WikitudeItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged)
        platform_visibleChanged();
    PluginItem::itemChange(change, value);
}

void WikitudeItem::setArWorldSource(const QUrl& source)
{
    if (m_arWorldSource == source)
        return;
    m_arWorldSource = source;
    platform_setArWorldSource();
    emit arWorldSourceChanged(source);
}

void WikitudeItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    platform_setRunning();
    emit runningChanged(running);
}

void WikitudeItem::setCameraPosition(CameraPosition position)
{
    if (m_cameraPosition == position)
        return;
    m_cameraPosition = position;
    platform_setCameraSettings();
    emit cameraPositionChanged(position);
}

void WikitudeItem::setCameraManualFocusDistance(double distance)
{
    if (qFuzzyCompare(m_cameraManualFocusDistance, distance))
        return;
    m_cameraManualFocusDistance = distance;
    platform_setCameraSettings();
    emit cameraManualFocusDistanceChanged(distance);
}

void WikitudeItem::setOverrideLocation(bool overrideLocation)
{
    if (m_overrideLocation == overrideLocation)
        return;
    m_overrideLocation = overrideLocation;
    platform_setOverrideLocation();
    if (overrideLocation && isInitialized())
        platform_setLocation();
    emit overrideLocationChanged(overrideLocation);
}

bool WikitudeItem::setLocationValue(double& field, double value)
{
    // qFuzzyCompare is relative. At 45 a change of 1e-11 counts as equal, and against 0 only an
    // exact 0 does, so a change from 0 to 1e-300 still emits.
    if (qFuzzyCompare(field, value))
        return false;
    field = value;
    if (m_overrideLocation && isInitialized())
        platform_setLocation();
    return true;
}

void WikitudeItem::setLatitude(double latitude)
{
    if (setLocationValue(m_latitude, latitude))
        emit latitudeChanged(latitude);
}

void WikitudeItem::setLongitude(double longitude)
{
    if (setLocationValue(m_longitude, longitude))
        emit longitudeChanged(longitude);
}

void WikitudeItem::setAltitude(double altitude)
{
    if (setLocationValue(m_altitude, altitude))
        emit altitudeChanged(altitude);
}

void WikitudeItem::setLocationAccuracy(double accuracy)
{
    if (setLocationValue(m_locationAccuracy, accuracy))
        emit locationAccuracyChanged(accuracy);
}

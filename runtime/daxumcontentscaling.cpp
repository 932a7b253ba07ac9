// Content scale and file selectors of the application object: which image density
// ("sd", "hd", "hd2") the screen asks for, published to QML and to the file selector
// that the URL interceptor applies.
#include "runtime/daxumapplication.h"

#include <QFileSelector>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>

#include <algorithm>

namespace {

// The scene size QML designs against; the content scale is the screen's longer side in pixels over
// this width.
const int defaultSceneWidth = 480;
const int defaultSceneHeight = 320;

} // namespace

void DaxumApplication::setDefaultContentScalingAndFileSelectors()
{
    // Example: a 1920x1080 screen at ratio 1 gives 1920 / 480 = 4. The default table then yields
    // hd2, hd, sd, so hd2 is chosen with factor 4 and an internal factor of 0.25. At 800x480 the
    // scale is about 1.67, leaving only sd with factor 1.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = qApp->devicePixelRatio();
    const QSize size = screen ? screen->size() : QSize();
    // Logical size times the device pixel ratio, rounded to whole pixels.
    const int width = int(size.width() * ratio + 0.5);
    const int height = int(size.height() * ratio + 0.5);
    // Never below 1. Without a screen, the invalid size gives negative lengths and the scale falls
    // to 1.
    setContentScaleAndFileSelectors(std::max(std::max(width, height) / double(defaultSceneWidth), 1.0));

    setContextProperty(QStringLiteral("defaultSceneWidth"), defaultSceneWidth);
    setContextProperty(QStringLiteral("defaultSceneHeight"), defaultSceneHeight);
    // 0 when there is no screen.
    setContextProperty(QStringLiteral("screenDpi"), (screen ? screen->physicalDotsPerInch() : 0.0) * ratio);
}

void DaxumApplication::setContentScaleAndFileSelectors(double contentScale)
{
    auto threshold = [this](const QString& key) {
        return m_contentScaleThresholds.value(key).toMap().value(QStringLiteral("scaleThreshold")).toDouble();
    };

    // Highest threshold first; equal thresholds keep the table's order.
    QStringList selectors;
    // QVariantMap iterates its keys in sorted order, so on ties that order is what is kept.
    for (auto it = m_contentScaleThresholds.cbegin(); it != m_contentScaleThresholds.cend(); ++it) {
        const double own = threshold(it.key());
        // Densities whose threshold lies above the scale are left out.
        if (own > contentScale)
            continue;
        const auto position = std::find_if(selectors.begin(), selectors.end(),
                                           [&](const QString& listed) { return threshold(listed) < own; });
        selectors.insert(position, it.key());
    }

    // Stays 0 when no density qualifies; fileSelectorForImages is then not published.
    double factor = 0;
    if (!selectors.isEmpty()) {
        const QString& chosen = selectors.first();
        factor = m_contentScaleThresholds.value(chosen).toMap().value(QStringLiteral("internalContentScaleFactor")).toDouble();
        setContextProperty(QStringLiteral("fileSelectorForImages"), chosen);
    }
    setContextProperty(QStringLiteral("fileSelectorListForImages"), selectors);
    // Also creates the file selector on the first call.
    setFileSelectorList(selectors);
    setContextProperty(QStringLiteral("internalContentScaleFactorForImages"), 1.0 / factor);
    setContextProperty(QStringLiteral("contentScaleFactorForImages"), factor);
    setContextProperty(QStringLiteral("contentScaleFactorDefault"), contentScale);
    m_contentScale = contentScale;
    m_scaleFactorForImages = factor;
}

void DaxumApplication::setFileSelectorList(const QStringList& selectors)
{
    m_fileSelectorList = selectors;
    // Created once, owned by the application object, and handed to the URL interceptor.
    if (!m_fileSelector)
        m_fileSelector = new QFileSelector(this);
    m_fileSelector->setExtraSelectors(selectors);
}

QStringList DaxumApplication::fileSelectorList() const
{
    return m_fileSelectorList;
}

double DaxumApplication::contentScale() const
{
    return m_contentScale;
}

double DaxumApplication::scaleFactorForImages() const
{
    return m_scaleFactorForImages;
}

void DaxumApplication::setContentScaleThresholds(const QVariantMap& thresholds)
{
    // Takes effect at the next setContentScaleAndFileSelectors. Each value is a map with
    // "scaleThreshold" and "internalContentScaleFactor"; a missing key reads as 0.
    m_contentScaleThresholds = thresholds;
}

QVariantMap DaxumApplication::contentScaleThresholds() const
{
    return m_contentScaleThresholds;
}

QFileSelector* DaxumApplication::mipsoFileSelector() const
{
    return m_fileSelector;
}

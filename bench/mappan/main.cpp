// Panning a map with 1,000 items at a coordinate each, against moving 1,000 plain
// items by the same screen offsets: processor time per pan step of each, and their
// ratio (aim: at most 2).
#include "benchsupport.h"
#include "runtime/map/geomap.h"
#include "runtime/map/geomapquickitem.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace {

constexpr int itemCount = 1000;
constexpr int steps = 200;
constexpr int rounds = 7;

QPointF stepOffset(int step)
{
    return QPointF(step % 2 ? 3 : -2, step % 3 ? -1 : 2);
}

// Milliseconds per step of panning a map that holds the items.
double mapStep()
{
    GeoMap map;
    map.setSize(QSizeF(800, 800));
    map.setZoomLevel(12);
    map.setCenter(QGeoCoordinate(52.52, 13.405));
    std::vector<std::unique_ptr<QQuickItem>> sources;
    std::vector<std::unique_ptr<GeoMapQuickItem>> items;
    for (int i = 0; i < itemCount; ++i) {
        auto item = std::make_unique<GeoMapQuickItem>();
        sources.push_back(std::make_unique<QQuickItem>());
        sources.back()->setSize(QSizeF(20, 20));
        item->setSourceItem(sources.back().get());
        item->setAnchorPoint(QPointF(10, 10));
        item->setCoordinate(QGeoCoordinate(52.4 + 0.0002 * i, 13.3 + 0.0002 * i));
        map.addMapItem(item.get());
        items.push_back(std::move(item));
    }
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < steps; ++step) {
        const QPointF offset = stepOffset(step);
        map.pan(int(offset.x()), int(offset.y()));
    }
    return timer.nsecsElapsed() / 1e6 / steps;
}

// Milliseconds per step of moving the plain items by the same offsets.
double plainStep()
{
    QQuickItem parent;
    parent.setSize(QSizeF(800, 800));
    std::vector<std::unique_ptr<QQuickItem>> items;
    for (int i = 0; i < itemCount; ++i) {
        items.push_back(std::make_unique<QQuickItem>());
        items.back()->setParentItem(&parent);
        items.back()->setSize(QSizeF(20, 20));
        items.back()->setPosition(QPointF(0.3 * i, 0.5 * i));
    }
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < steps; ++step) {
        const QPointF offset = stepOffset(step);
        for (const auto& item : items)
            item->setPosition(item->position() - offset);
    }
    return timer.nsecsElapsed() / 1e6 / steps;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::vector<double> mapTimes;
    std::vector<double> plainTimes;
    for (int round = 0; round < rounds; ++round) {
        mapTimes.push_back(mapStep());
        plainTimes.push_back(plainStep());
    }
    const double map = bench::median(mapTimes);
    const double plain = bench::median(plainTimes);
    bench::printRow(QStringLiteral("map pan step, 1,000 map items (ms)"), QString::number(map, 'f', 3),
                    QString::number(plain, 'f', 3), QStringLiteral("x%1 (aim <= 2)").arg(map / plain, 0, 'f', 2));
    return 0;
}

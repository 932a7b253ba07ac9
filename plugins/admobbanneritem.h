#pragma once

#include "plugins/admobitem.h"

class WindowFrameTracker;

// An ad banner placed in the QML layout; the native banner follows the item's
// place on screen, also when only an ancestor moves.
class AdMobBannerItem : public AdMobItem
{
    Q_OBJECT
    Q_PROPERTY(BannerType banner READ banner WRITE setBanner)

public:
    enum BannerType { None, Standard, Medium, Large, LeaderBoard, Smart };
    Q_ENUM(BannerType)

    explicit AdMobBannerItem(QQuickItem* parent = nullptr);
    ~AdMobBannerItem() override;

    BannerType banner() const { return m_banner; }
    void setBanner(BannerType banner);

    // Called by the platform part with the size of the loaded native banner.
    void sizeUpdated(int width, int height) { setSize(QSizeF(width, height)); }

signals:
    void adReceived();
    void adFailedToReceive();
    void adOpened();
    void adClosed();
    void adLeftApplication();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void platform_init() override {}
    void platform_destroy() override {}

private:
    void bannerChanged() {}
    void updateBannerPosition() {}
    void platform_visibleChanged() {}

    BannerType m_banner = Smart;
    WindowFrameTracker* m_tracker;
};

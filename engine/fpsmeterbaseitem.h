#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include <memory>

// A painted item that measures how often it is painted: it publishes the frames
// per second and draws a scrolling history graph with a 60 fps reference line.
// While visible it requests a paint for every frame, so its paint count follows
// the frame rate.
class FpsMeterBaseItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor targetColor READ targetColor WRITE setTargetColor NOTIFY targetColorChanged)
    Q_PROPERTY(QColor sampleColor READ sampleColor WRITE setSampleColor NOTIFY sampleColorChanged)

public:
    explicit FpsMeterBaseItem(QQuickItem* parent = nullptr);
    ~FpsMeterBaseItem() override;

    // The last measured rate in whole frames per second.
    double fps() const;

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    QColor targetColor() const;
    void setTargetColor(const QColor& color);
    QColor sampleColor() const;
    void setSampleColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void fpsChanged();
    void backgroundColorChanged();
    void targetColorChanged();
    void sampleColorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool isShown() const;
    bool setColor(QColor& member, const QColor& color);

    struct Private;
    std::unique_ptr<Private> d;
};

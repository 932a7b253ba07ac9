#pragma once

#include <private/qquickitemchangelistener_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquicktext_p.h>

class QQuickMouseArea;

// A Rectangle that is a button around its label, its first Text child: as large as the
// label plus the paddings unless its user sizes it, the label centred and its first
// MouseArea child covering it either way; it dims while that area is pressed, and the
// area's click emits the QML type's signal `clicked()`.
// Assistive technology sees a button named by the QML type's property `text`, whose press
// action emits the QML type's signal `clicked()`; it is described only once a client
// listens, so that a chat of many buttons carries no accessibility object per button while
// none does. Lists make such buttons by the hundred, so the label and the mouse area are
// placed natively instead of by anchors and bindings.
class ButtonRectangle : public QQuickRectangle, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_PROPERTY(int paddingHorizontal READ paddingHorizontal WRITE setPaddingHorizontal NOTIFY paddingHorizontalChanged)
    Q_PROPERTY(int paddingVertical READ paddingVertical WRITE setPaddingVertical NOTIFY paddingVerticalChanged)

public:
    explicit ButtonRectangle(QQuickItem* parent = nullptr);
    ~ButtonRectangle() override;

    int paddingHorizontal() const { return m_paddingHorizontal; }
    void setPaddingHorizontal(int padding);
    int paddingVertical() const { return m_paddingVertical; }
    void setPaddingVertical(int padding);

signals:
    void paddingHorizontalChanged();
    void paddingVerticalChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemDestroyed(QQuickItem* item) override;

private slots:
    void nameForAssistiveTechnology();
    void emitClicked();
    void dimWhilePressed();

private:
    void sizeToLabel();
    void placeParts();

    QQuickText* m_label = nullptr;
    int m_paddingHorizontal = 0;
    int m_paddingVertical = 0;
    QQuickMouseArea* m_mouseArea = nullptr;
};

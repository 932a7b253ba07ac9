#pragma once

#include <QColor>
#include <QJSValue>
#include <QQuickItem>
#include <QVariant>
#include <private/qquickitem_p.h>
#include <private/qquickitemchangelistener_p.h>

class QQuickRectangle;
class QQuickText;

// The native part of a chat message bubble: its message values, its buttons and spinner,
// and the places and sizes of its parts, worked out in one pass whenever a value or a
// part's own size changes. A chat makes one bubble per message, so this replaces a
// binding per coordinate and the script that made the buttons. The document declaring the
// bubble gives the parts their looks and declares them in this order: the time line (a
// Text), the shadow and the bubble (Rectangles), and inside the bubble the message text
// and the first action button.
class MessageBubbleBase : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QVariant author READ author WRITE setAuthor NOTIFY authorChanged)
    Q_PROPERTY(bool sender READ sender WRITE setSender NOTIFY senderChanged)
    Q_PROPERTY(QJSValue actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(QVariant actionButtons READ actionButtons NOTIFY actionButtonsChanged)
    Q_PROPERTY(bool approved READ approved WRITE setApproved NOTIFY approvedChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(int shownLengthLimit READ shownLengthLimit CONSTANT)
    // The view's dp(1), dp(4), dp(7), dp(8), dp(10), sp(10) and sp(14): the shadow's edge,
    // the gap around the text and the buttons, the time line's margin, the bubble's radius,
    // the text's inset from the bubble's sides, and the pixel sizes of the time line and
    // the message.
    Q_PROPERTY(QJSValue densityUnits READ densityUnits WRITE setDensityUnits)
    // The view's tintColor, tintUltraLightColor and bodyColor.
    Q_PROPERTY(QJSValue colors READ colors WRITE setColors)
    // The first entry's backgroundColor where it has one, else undefined.
    Q_PROPERTY(QVariant firstActionColor READ firstActionColor NOTIFY firstActionColorChanged)

public:
    explicit MessageBubbleBase(QQuickItem* parent = nullptr);
    ~MessageBubbleBase() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QVariant author() const { return m_author; }
    void setAuthor(const QVariant& author);
    // author === "me" until it is set itself.
    bool sender() const { return m_sender; }
    void setSender(bool sender);
    // An empty list until it is set.
    QJSValue actions() const;
    void setActions(const QJSValue& actions);
    // The buttons of actions in the order they were made: the last entry's first.
    QVariant actionButtons() const { return m_actionButtons; }
    bool approved() const { return m_approved; }
    void setApproved(bool approved);
    QString date() const { return m_date; }
    void setDate(const QString& date);
    QString time() const { return m_time; }
    void setTime(const QString& time);
    // Another player's text is laid out on the screen's thread: beyond this length it is
    // cut with an ellipsis, so that no message holds the screen up.
    int shownLengthLimit() const { return 5000; }
    // Lists read as the document wrote them, not converted nor kept.
    QJSValue densityUnits() const;
    void setDensityUnits(const QJSValue& units);
    QJSValue colors() const;
    void setColors(const QJSValue& colors);
    QVariant firstActionColor() const { return m_firstActionColor; }

    // The text as shown: at most shownLengthLimit characters, then an ellipsis.
    Q_INVOKABLE QString shownText() const;
    Q_INVOKABLE qreal bubbleHeight() const;
    // Anchors the bubble to its parent's right edge for the own messages, else to its left.
    Q_INVOKABLE void reanchorMessageBubble();

signals:
    void textChanged();
    void authorChanged();
    void senderChanged();
    void actionsChanged();
    void actionButtonsChanged();
    void approvedChanged();
    void dateChanged();
    void timeChanged();
    void firstActionColorChanged();
    // A button was clicked; actionModel is its entry of actions.
    void pressed(const QVariant& actionModel);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemImplicitWidthChanged(QQuickItem* item) override;
    void itemDestroyed(QQuickItem* item) override;

private slots:
    void buttonClicked();

private:
    template <typename Part>
    void watch(Part*& slot, Part* item);
    void unwatch(QQuickItem* item);
    void takePart(QQuickItem* child);
    void showTimeLine();
    void applyLooks();
    void rebuildActionButtons();
    QQuickItem* createActionButton(const QJSValue& entry);
    void dropExtraButtons();
    void reportPress(const QJSValue& entry);
    void showSpinner();
    void layout();
    void placeTimeLine();

    QString m_text;
    QVariant m_author;
    QJSValue m_actions;
    // The entry of the bubble's own button.
    QJSValue m_firstEntry;
    QVariant m_actionButtons;
    QVariant m_firstActionColor;
    QString m_date;
    QString m_time;
    bool m_sender = false;
    bool m_senderSet = false;
    bool m_actionsSet = false;
    bool m_approved = false;
    bool m_layingOut = false;

    QQuickText* m_timeLine = nullptr;
    QQuickRectangle* m_shadow = nullptr;
    QQuickRectangle* m_bubble = nullptr;
    QQuickText* m_messageText = nullptr;
    QQuickItem* m_firstActionButton = nullptr;
    QQuickItem* m_spinner = nullptr;
    QMetaObject::Connection m_columnWidth;
    // The buttons of the second and further entries, from right to left, with their entries.
    QList<QQuickItem*> m_extraButtons;
    QList<QJSValue> m_extraEntries;

    qreal m_edge = 0;
    qreal m_gap = 0;
    qreal m_timeLineMargin = 0;
    qreal m_radius = 0;
    qreal m_textInset = 0;
    qreal m_timeLineTextSize = 0;
    qreal m_messageTextSize = 0;
    QColor m_tint;
    QColor m_tintUltraLight;
    QColor m_body;
};

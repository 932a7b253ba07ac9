#pragma once

#include <QJSValue>
#include <QQuickItem>
#include <QVariant>
#include <private/qquickitem_p.h>
#include <private/qquickitemchangelistener_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquicktext_p.h>

// The native part of a chat message bubble: its message values, its buttons and spinner,
// and the places and sizes of its parts, worked out in one pass whenever a value or a
// part's own size changes. A chat makes one bubble per message, so this replaces a
// binding per coordinate and the script that made the buttons. The document declaring
// the bubble supplies the parts, their looks and its density units.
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

    Q_PROPERTY(QQuickText* timeLine READ timeLine WRITE setTimeLine)
    Q_PROPERTY(QQuickRectangle* shadow READ shadow WRITE setShadow)
    Q_PROPERTY(QQuickRectangle* bubble READ bubble WRITE setBubble)
    Q_PROPERTY(QQuickText* messageText READ messageText WRITE setMessageText)
    Q_PROPERTY(QQuickItem* firstActionButton READ firstActionButton WRITE setFirstActionButton)
    // Density units: the shadow's edge, the gap around texts and buttons, the time line's
    // margin, the text's inset from the bubble's left and right edges.
    Q_PROPERTY(qreal edge READ edge WRITE setEdge)
    Q_PROPERTY(qreal gap READ gap WRITE setGap)
    Q_PROPERTY(qreal timeLineMargin READ timeLineMargin WRITE setTimeLineMargin)
    Q_PROPERTY(qreal textInset READ textInset WRITE setTextInset)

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

    QQuickText* timeLine() const { return m_timeLine; }
    void setTimeLine(QQuickText* part);
    QQuickRectangle* shadow() const { return m_shadow; }
    void setShadow(QQuickRectangle* part);
    QQuickRectangle* bubble() const { return m_bubble; }
    void setBubble(QQuickRectangle* part);
    QQuickText* messageText() const { return m_messageText; }
    void setMessageText(QQuickText* part);
    // Stands rightmost and shows the first entry of actions; further buttons are made
    // from its document's ActionButton.qml.
    QQuickItem* firstActionButton() const { return m_firstActionButton; }
    void setFirstActionButton(QQuickItem* part);
    qreal edge() const { return m_edge; }
    void setEdge(qreal value) { change(m_edge, value); }
    qreal gap() const { return m_gap; }
    void setGap(qreal value) { change(m_gap, value); }
    qreal timeLineMargin() const { return m_timeLineMargin; }
    void setTimeLineMargin(qreal value) { change(m_timeLineMargin, value); }
    qreal textInset() const { return m_textInset; }
    void setTextInset(qreal value) { change(m_textInset, value); }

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

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemImplicitWidthChanged(QQuickItem* item) override;
    void itemDestroyed(QQuickItem* item) override;

private slots:
    void extraButtonClicked();

private:
    template <typename Part>
    void watch(Part*& slot, Part* item, QQuickItemPrivate::ChangeTypes changes);
    void unwatch(QQuickItem* item);
    void unwatchColumn();
    void change(qreal& field, qreal value)
    {
        if (field == value)
            return;
        field = value;
        layout();
    }
    void showTimeLine();
    void rebuildActionButtons();
    QQuickItem* createActionButton(const QJSValue& entry);
    void dropExtraButtons();
    void showSpinner();
    void layout();
    void placeTimeLine();

    QString m_text;
    QVariant m_author;
    QJSValue m_actions;
    QVariant m_actionButtons;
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
    QQuickItem* m_column = nullptr;
    // The buttons of the second and further entries, from right to left, with their entries.
    QList<QQuickItem*> m_extraButtons;
    QList<QJSValue> m_extraEntries;

    qreal m_edge = 0;
    qreal m_gap = 0;
    qreal m_timeLineMargin = 0;
    qreal m_textInset = 0;
};

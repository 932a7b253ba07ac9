/*
 * Declares a QQuickMouseArea subclass whose QML properties describe a ripple and a hover highlight
 * and whose handlers run them. Most properties are plain fields written through change(). Six are
 * Followed values that follow() recomputes until QML assigns them; after that they keep the
 * written value. Signals go out only when a value differs. A QBasicTimer handled in timerEvent
 * starts the held ripple.
 */
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <private/qquickmousearea_p.h>

class QQuickMouseEvent;

// The native part of RippleMouseArea: its properties and what it does on press,
// release, cancel and hover. The properties whose defaults follow other values
// (radius, touch point, durations, pressed state, distance moved) follow them
// natively until they are assigned, so a row of a long list carries no binding for
// them. The ripple and the hover highlight are made from RippleFeedback.qml, next to
// the QML type, on the first press or hover.
class RippleMouseAreaBase : public QQuickMouseArea
{
    Q_OBJECT
    Q_PROPERTY(bool rippleEffectEnabled READ rippleEffectEnabled WRITE setRippleEffectEnabled
                   NOTIFY rippleEffectEnabledChanged)
    Q_PROPERTY(bool hoverEffectEnabled READ hoverEffectEnabled WRITE setHoverEffectEnabled
                   NOTIFY hoverEffectEnabledChanged)
    Q_PROPERTY(int pressedDuration READ pressedDuration WRITE setPressedDuration NOTIFY pressedDurationChanged)
    Q_PROPERTY(int clickedDuration READ clickedDuration WRITE setClickedDuration NOTIFY clickedDurationChanged)
    Q_PROPERTY(QPointF touchPoint READ touchPoint WRITE setTouchPoint NOTIFY touchPointChanged)
    Q_PROPERTY(bool fixedPosition READ fixedPosition WRITE setFixedPosition NOTIFY fixedPositionChanged)
    Q_PROPERTY(bool centerAnimation READ centerAnimation WRITE setCenterAnimation NOTIFY centerAnimationChanged)
    Q_PROPERTY(bool cancelOnMouseMove READ cancelOnMouseMove WRITE setCancelOnMouseMove
                   NOTIFY cancelOnMouseMoveChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal hoverEffectRadius READ hoverEffectRadius WRITE setHoverEffectRadius
                   NOTIFY hoverEffectRadiusChanged)
    Q_PROPERTY(bool circularBackground READ circularBackground WRITE setCircularBackground
                   NOTIFY circularBackgroundChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(bool overridePressedState READ overridePressedState WRITE setOverridePressedState
                   NOTIFY overridePressedStateChanged)
    Q_PROPERTY(bool internalPressed READ internalPressed WRITE setInternalPressed NOTIFY internalPressedChanged)
    Q_PROPERTY(qreal pressX READ pressX WRITE setPressX NOTIFY pressXChanged)
    Q_PROPERTY(qreal pressY READ pressY WRITE setPressY NOTIFY pressYChanged)
    Q_PROPERTY(qreal pressDelta READ pressDelta WRITE setPressDelta NOTIFY pressDeltaChanged)

public:
    // Connects the area's own press, hover and pointer signals and computes the first followed
    // values.
    explicit RippleMouseAreaBase(QQuickItem* parent = nullptr);

    bool rippleEffectEnabled() const { return m_rippleEffectEnabled; }
    void setRippleEffectEnabled(bool value);
    // Getters of Followed properties return the current value, whether derived or written.
    bool hoverEffectEnabled() const { return m_hoverEffectEnabled.value; }
    void setHoverEffectEnabled(bool value);
    int pressedDuration() const { return m_pressedDuration.value; }
    void setPressedDuration(int value);
    int clickedDuration() const { return m_clickedDuration; }
    void setClickedDuration(int value);
    QPointF touchPoint() const { return m_touchPoint.value; }
    void setTouchPoint(const QPointF& value);
    bool fixedPosition() const { return m_fixedPosition; }
    void setFixedPosition(bool value);
    bool centerAnimation() const { return m_centerAnimation; }
    void setCenterAnimation(bool value);
    bool cancelOnMouseMove() const { return m_cancelOnMouseMove; }
    void setCancelOnMouseMove(bool value);
    qreal radius() const { return m_radius.value; }
    void setRadius(qreal value);
    qreal hoverEffectRadius() const { return m_hoverEffectRadius; }
    void setHoverEffectRadius(qreal value);
    bool circularBackground() const { return m_circularBackground; }
    void setCircularBackground(bool value);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& value);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& value);
    bool overridePressedState() const { return m_overridePressedState; }
    void setOverridePressedState(bool value);
    bool internalPressed() const { return m_internalPressed.value; }
    void setInternalPressed(bool value);
    qreal pressX() const { return m_pressX; }
    void setPressX(qreal value);
    qreal pressY() const { return m_pressY; }
    void setPressY(qreal value);
    qreal pressDelta() const { return m_pressDelta.value; }
    void setPressDelta(qreal value);

signals:
    void rippleEffectEnabledChanged();
    void hoverEffectEnabledChanged();
    void pressedDurationChanged();
    void clickedDurationChanged();
    void touchPointChanged();
    void fixedPositionChanged();
    void centerAnimationChanged();
    void cancelOnMouseMoveChanged();
    void radiusChanged();
    void hoverEffectRadiusChanged();
    void circularBackgroundChanged();
    void backgroundColorChanged();
    void fillColorChanged();
    void overridePressedStateChanged();
    void internalPressedChanged();
    void pressXChanged();
    void pressYChanged();
    void pressDeltaChanged();

protected:
    // Reruns follow only when the size changes.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // Starts the held ripple for m_startTimer; every other timer goes to the base class.
    void timerEvent(QTimerEvent* event) override;

private:
    // A value that follows the others until it is assigned.
    template<typename T>
    struct Followed
    {
        // The current value, derived or written.
        T value;
        // Set by assign and never cleared, so a property cannot go back to following.
        bool assigned = false;
    };

    // Works out the values that still follow and announces those that changed.
    void follow();
    template<typename T>
    bool change(T& field, const T& value, void (RippleMouseAreaBase::*changed)());
    template<typename T>
    bool followTo(Followed<T>& field, const T& value, void (RippleMouseAreaBase::*changed)());
    template<typename T>
    bool assign(Followed<T>& field, const T& value, void (RippleMouseAreaBase::*changed)());

    // Connected in the constructor to the base area's own signals.
    void onPressed(QQuickMouseEvent* mouse);
    void onReleased(QQuickMouseEvent* mouse);
    void onCanceled();
    void onHoveredChanged();
    // Runs when internalPressed changes, from follow or from its setter.
    void onInternalPressedChanged();
    void onPressDeltaChanged();
    // Run by timerEvent once a press has been held for the delay.
    void startHeldRipple();

    // Creates the feedback item on first use and returns the kept one afterwards; callers check
    // for null.
    QObject* ensureFeedback();
    QObject* ensureEffect();
    // Sets the effect's duration, then invokes its startEffect with the point; invalid x and y
    // mean no point is given.
    void startEffect(QObject* effect, int duration, const QVariant& x, const QVariant& y);

    bool m_rippleEffectEnabled = true;
    Followed<bool> m_hoverEffectEnabled {false};
    // 0 only until the constructor's follow computes it from size.
    Followed<int> m_pressedDuration {0};
    // A fixed 150 ms, not derived from size.
    int m_clickedDuration = 150;
    Followed<QPointF> m_touchPoint {QPointF()};
    bool m_fixedPosition = true;
    bool m_centerAnimation = false;
    bool m_cancelOnMouseMove = true;
    Followed<qreal> m_radius {0};
    qreal m_hoverEffectRadius = 0;
    // Circular by default, so radius and touch point follow size and pointer from the start.
    bool m_circularBackground = true;
    // Black at 5 % opacity, as is the fill colour.
    QColor m_backgroundColor = QColor::fromRgbF(0, 0, 0, 0.05f);
    QColor m_fillColor = QColor::fromRgbF(0, 0, 0, 0.05f);
    bool m_overridePressedState = false;
    // Follows pressed() or overridePressedState.
    Followed<bool> m_internalPressed {false};
    // Local coordinates of the last press, from onPressed or the setters.
    qreal m_pressX = 0;
    qreal m_pressY = 0;
    // Manhattan distance of the pointer from pressX and pressY while pressed.
    Followed<qreal> m_pressDelta {0};

    // Guarded pointer: reads null once the feedback item is destroyed, which makes ensureFeedback
    // create a new one.
    QPointer<QObject> m_feedback;
    // Starts the slow ripple of a press held for 250 ms.
    QBasicTimer m_startTimer;
};

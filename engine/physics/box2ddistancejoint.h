#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Keeps two anchor points at a distance: rigidly, or as a spring when
// `frequencyHz` is above 0.
class Box2DDistanceJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DDistanceJoint(QObject* parent = nullptr);

    float length() const { return m_length; }
    void setLength(float length);

    void beforeStep() override;

signals:
    void lengthChanged();

protected:
    b2Joint* createJoint() override;
    void springChanged() override { applySpringMode(); }

private:
    b2DistanceJoint* distanceJoint() const { return static_cast<b2DistanceJoint*>(joint()); }
    // Rigid at its length without a frequency, else a spring without limits.
    void applySpringMode();

    float m_length = 1;
    bool m_lengthGiven = false;
};

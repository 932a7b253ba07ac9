/*
 * Declares the weld joint. frequencyHz and dampingRatio are listed as properties here, but their
 * accessors come from the base class, and beforeStep copies them to the live joint.
 */
#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Glues two bodies together, rigidly or with an angular spring (`frequencyHz`).
class Box2DWeldJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DWeldJoint(QObject* parent = nullptr);

    float referenceAngle() const { return m_referenceAngle; }
    void setReferenceAngle(float angle);

    void beforeStep() override;

signals:
    void referenceAngleChanged();

protected:
    b2Joint* createJoint() override;

private:
    float m_referenceAngle = 0;
    // When false, createJoint passes the flag to givenOrRelativeAngle instead of relying on the
    // value alone.
    bool m_referenceAngleGiven = false;
};

/*
 * Declares the gear joint's QML interface: two coupled joint references and a ratio, each with a
 * change signal, plus private slots that rebuild the joint once a coupled joint gets its library
 * joint.
 */
#pragma once

#include "engine/physics/box2djoint.h"

// Couples two revolute or prismatic joints: coordinate1 + ratio × coordinate2
// stays constant.
class Box2DGearJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(Box2DJoint* joint1 READ joint1 WRITE setJoint1 NOTIFY joint1Changed)
    Q_PROPERTY(Box2DJoint* joint2 READ joint2 WRITE setJoint2 NOTIFY joint2Changed)
    Q_PROPERTY(float ratio READ ratio WRITE setRatio NOTIFY ratioChanged)

public:
    explicit Box2DGearJoint(QObject* parent = nullptr);

    Box2DJoint* joint1() const { return m_joint1; }
    void setJoint1(Box2DJoint* joint);
    Box2DJoint* joint2() const { return m_joint2; }
    void setJoint2(Box2DJoint* joint);
    float ratio() const { return m_ratio; }
    void setRatio(float ratio);

signals:
    void joint1Changed();
    void joint2Changed();
    void ratioChanged();

protected:
    b2Joint* createJoint() override;

private slots:
    void joint1Created();
    void joint2Created();

private:
    void setCoupledJoint(QPointer<Box2DJoint>& member, Box2DJoint* joint, const char* name,
                         void (Box2DGearJoint::*createdSlot)());

    // Guarded pointers, which turn null when the coupled joint object is deleted.
    QPointer<Box2DJoint> m_joint1;
    QPointer<Box2DJoint> m_joint2;
    // With the default 1, coordinate1 + coordinate2 stays constant.
    float m_ratio = 1;
};

#pragma once

#include "engine/physics/box2dfixture.h"

// The common part of the shapes that are one library shape built from numbers
// (box, circle): a value that would give no valid shape at the world's scale is
// refused when it is set, and the old one kept.
class Box2DSingleShapeFixture : public Box2DFixture
{
    Q_OBJECT

public:
    explicit Box2DSingleShapeFixture(QObject* parent = nullptr);

protected:
    // The shape in the library's units at `world`'s scale; null when a value is
    // not finite or out of the library's bounds.
    virtual std::unique_ptr<b2Shape> shapeIn(const Box2DWorld& world) const = 0;
    // The warning for values that give no shape.
    virtual const char* invalidShapeWarning() const = 0;

    // Stores `value` and rebuilds a live fixture; false when it is equal or refused.
    template<typename Value>
    bool setShapeValue(Value& member, Value value)
    {
        if (member == value)
            return false;
        const Value old = member;
        member = value;
        if (!shapeIn(scaleWorld())) {
            member = old;
            qWarning("%s", invalidShapeWarning());
            return false;
        }
        shapeChanged();
        return true;
    }

private:
    std::vector<std::unique_ptr<b2Shape>> createShapes(const Box2DWorld& world) final;
};

#pragma once

// Geometry between an entity and a target in a y-up frame, in single precision:
// distance, the angle between the entity's heading and the target, and on which
// side the target lies. The result is cached until a position changes.
class AIOperations
{
public:
    void setStartPosition(float x, float y, float rotation);
    void setEndPosition(float x, float y, float rotation);
    void updateInformations();

    float getDistanceBetween2Points() const;
    // Degrees, 0 to 180.
    float getRotationDifferenceBetween2Points() const;
    bool shouldAttackerRotateRight() const;
    // The target is not in front of the entity.
    bool hasDifferentDirections() const;

    static float getPythagoras(float a, float b);
    static float getSquare(float a, float b);

private:
    float m_startX = 0;
    float m_startY = 0;
    float m_startRotation = 0;
    float m_endX = 0;
    float m_endY = 0;
    float m_endRotation = 0;
    float m_dx = 0;
    float m_dy = 0;
    float m_rotationDifference = 0;
    float m_distance = 0;
    bool m_startChanged = true;
    bool m_endChanged = true;
    bool m_rotateRight = false;
    bool m_differentDirections = false;
};
